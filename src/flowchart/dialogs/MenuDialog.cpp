/*
 * Builds a menu out of option templates and carries out the player's choice. Each added option
 * becomes a button object under the group, with its text passed through tags, and is remembered as
 * an entry. A click clears the menu and the say dialogs before it runs the action or the target
 * block. Every late frame checks the entries, and closes a menu that can no longer lead anywhere.
 */
#include "flowchart/dialogs/MenuDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flowchart/Flowchart.h"
#include "flowchart/dialogs/SayDialog.h"
#include "flowchart/text/CustomTag.h"

namespace Flow {

using Engine::Object;
using Engine::Ref;

void MenuDialog::Describe(Engine::Type<MenuDialog>& type) {
    type.Field("titleBox", &MenuDialog::titleBox)
        .Field("title", &MenuDialog::title)
        .Field("buttonGroup", &MenuDialog::buttonGroup)
        .Field("optionTemplates", &MenuDialog::optionTemplates);
}

void MenuDialog::SetTitle(const std::string& text) {
    title->SetText(text);
    titleBox->SetActive(!text.empty());
}

std::string MenuDialog::Title() const {
    return title->Text();
}

Ref<Object> MenuDialog::AddOption(const Option& option) {
    Owner().SetActive(true);
    const Ref<Object> object = Engine::Instantiate(TemplateFor(option.look), buttonGroup);
    entries.push_back({option, object});

    // An option's own tags come first: a premium price has another icon.
    std::string text = option.text;
    for (const Ref<CustomTag>& tag : object->GetAll<CustomTag>()) {
        text = tag->Apply(std::move(text));
    }
    object->FindInChildren<Engine::Label>(Engine::Include::Inactive)->SetText(CustomTag::ApplyAll(std::move(text)));

    const Ref<Engine::Button> button = object->Get<Engine::Button>();
    button->SetInteractable(option.interactable);
    // The callback holds its own copy of the option, because choosing empties the entries before
    // the option's action or block is used.
    Wire(*button, option, {this, [this, option] { Choose(option); }});
    object->SetActive(!option.hidden);
    return object;
}

void MenuDialog::Clear() {
    // The list is emptied before the first object is destroyed, so nothing that runs meanwhile
    // finds an entry whose object is going away.
    for (const Entry& entry : std::exchange(entries, {})) {
        Engine::Destroy(entry.object);
    }
    SetTitle("");
    Owner().SetActive(false);
}

void MenuDialog::OnActivated() {
    Flowchart::CutShort().AddOnce(this, &MenuDialog::OnCutShort);
}

void MenuDialog::OnLateFrame() {
    // An option that cannot be chosen still keeps the menu open while its block executes, since
    // that block may add more. A single greyed option therefore stays until its block ends, and
    // then the menu closes. Without entries it closes at once.
    const bool hasFuture = std::ranges::any_of(entries, [](const Entry& entry) {
        const Option& option = entry.option;
        const bool moreMayCome = option.parentBlock && option.parentBlock->IsExecuting();
        return moreMayCome || (option.interactable && !option.hidden);
    });
    if (!hasFuture) {
        Engine::Log::Warning("{}: closed, since it has no option that can be chosen", Whereabouts());
        Clear();
        SayDialog::DismissAll();
    }
}

Ref<Object> MenuDialog::TemplateFor(int look) const {
    // An unknown look falls back to the first template, so the list must hold at least one.
    if (!optionTemplates.HasIndex(look)) {
        Engine::Log::Warning("{}: there is no option template {}", Whereabouts(), look);
        return optionTemplates[0];
    }
    return optionTemplates[look];
}

void MenuDialog::Choose(const Option& option) {
    // Clearing comes first, so that options which the action or the block adds to this menu are
    // not swept away with the old ones.
    Clear();
    SayDialog::DismissAll();
    if (option.action) {
        option.action();
    } else if (option.targetBlock) {
        option.targetBlock->Execute();
    }
}

void MenuDialog::OnCutShort(const Flowchart& flowchart) {
    if (std::ranges::any_of(entries, [&](const Entry& entry) {
            return entry.option.parentBlock && &entry.option.parentBlock->GetFlowchart() == &flowchart;
        })) {
        Clear();
    }
}

} // namespace Flow
