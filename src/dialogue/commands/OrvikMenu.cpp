/*
 * On entry the command prepares the menu through its base class, adds one option made from its own
 * fields, and continues at once. Several such commands in a row can therefore fill one menu before
 * the player chooses.
 */
#include "dialogue/commands/OrvikMenu.h"

#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "flowchart/Block.h"

#include <fmt/core.h>

namespace Kestrune::Storyflow {

void OrvikMenu::Describe(Engine::Type<OrvikMenu>& type) {
    type.Base<MenuCommand>()
        .Field("text", &OrvikMenu::text)
        .Field("targetBlock", &OrvikMenu::targetBlock)
        .Field("hideIfVisited", &OrvikMenu::hideIfVisited)
        .Field("interactable", &OrvikMenu::interactable)
        .Field("hideThisOption", &OrvikMenu::hideThisOption)
        .Field("menuButton", &OrvikMenu::menuButton);
}

// Shows a missing target or text in place of the summary, the target first.
std::string OrvikMenu::GetSummary() const {
    if (!targetBlock) {
        return "Error: No target block selected";
    }
    return text.empty() ? "Error: No button text selected"
                        : fmt::format("\"{}\" : {}", Substituted(text), targetBlock->BlockName());
}

void OrvikMenu::Validate(Engine::Problems& problems) const {
    MenuCommand::Validate(problems);
    ValidateText(text, problems);
}

Flow::MenuDialog::Option OrvikMenu::MakeOption() const {
    // The base supplies state and blocks; only text and look are added here.
    Flow::MenuDialog::Option option = OptionFor(targetBlock, hideIfVisited, hideThisOption, interactable);
    option.text = Substituted(text);
    option.look = menuButton;
    return option;
}

void OrvikMenu::OnEnter() {
    if (const Engine::Ref<OrvikMenuDialog> menu = PrepareMenu(menuTitle)) {
        menu->AddOption(MakeOption());
    }
    // Reached without a menu too, so the block does not get stuck.
    Continue();
}

} // namespace Kestrune::Storyflow
