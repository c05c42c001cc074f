#pragma once

#include "dialogue/commands/DialogueCommand.h"
#include "flowchart/Data.h"
#include "flowchart/dialogs/MenuDialog.h"

namespace Kestrune::Storyflow {

class OrvikMenuDialog;

/// What the commands that add options to a menu share. None of them waits for the choice.
class MenuCommand : public DialogueCommand {
public:
    static void Describe(Engine::Type<MenuCommand>& type);

    void Validate(Engine::Problems& problems) const override { ValidateText(menuTitle, problems); }

protected:
    /// The menu to add to, with that title unless it is empty; empty when the content has no menu.
    Engine::Ref<OrvikMenuDialog> PrepareMenu(const std::string& title) const;
    /// An option that this command's block offers, and that leads to `target`.
    Flow::MenuDialog::Option OptionFor(const Engine::Ref<Flow::Block>& target, bool hideIfVisited,
                                       const Flow::BooleanData& hideThisOption,
                                       const Flow::BooleanData& interactable) const;

    std::string menuTitle;

private:
    std::string selectedDialog;
    Engine::Ref<OrvikMenuDialog> setMenuDialog;
};

} // namespace Kestrune::Storyflow
