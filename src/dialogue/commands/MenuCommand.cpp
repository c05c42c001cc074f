/*
 * PrepareMenu picks the active menu dialog, switches it on and titles it; OptionFor builds the
 * option that a derived command adds to it. The active dialog is held by NarrativeAssets, so a
 * choice made here also holds for later commands that name no menu of their own.
 */
#include "dialogue/commands/MenuCommand.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "flowchart/Block.h"

namespace Kestrune::Storyflow {

void MenuCommand::Describe(Engine::Type<MenuCommand>& type) {
    type.Field("menuTitle", &MenuCommand::menuTitle)
        .Field("selectedDialog", &MenuCommand::selectedDialog)
        .Field("setMenuDialog", &MenuCommand::setMenuDialog);
}

Engine::Ref<OrvikMenuDialog> MenuCommand::PrepareMenu(const std::string& title) const {
    // A menu referenced directly wins over one given by name; with neither, the active one stays.
    if (setMenuDialog) {
        NarrativeAssets::SetActiveMenuDialog(setMenuDialog);
    } else if (!selectedDialog.empty()) {
        NarrativeAssets::SetActiveMenuDialog(NarrativeAssets::GetMenuDialog(selectedDialog));
    }
    Engine::Ref<OrvikMenuDialog> menu = NarrativeAssets::GetActiveMenuDialog();
    if (menu) {
        menu->Owner().SetActive(true);
        if (!title.empty()) {
            menu->SetTitle(Substituted(title));
        }
    }
    return menu;
}

Flow::MenuDialog::Option MenuCommand::OptionFor(const Engine::Ref<Flow::Block>& target, bool hideIfVisited,
                                                const Flow::BooleanData& hideThisOption,
                                                const Flow::BooleanData& interactable) const {
    // A block without a target never counts as visited, so hideIfVisited leaves its option showing
    // unless hideThisOption hides it.
    const bool visited = target && target->ExecutionCount() > 0;
    return {.interactable = interactable.Value(),
            .hidden = (hideIfVisited && visited) || hideThisOption.Value(),
            .parentBlock = ParentBlock(),
            .targetBlock = target};
}

} // namespace Kestrune::Storyflow
