#pragma once

#include "dialogue/commands/MenuCommand.h"

namespace Kestrune::Storyflow {

/// Adds one option to the menu; choosing it executes its target block.
class OrvikMenu : public MenuCommand {
public:
    static void Describe(Engine::Type<OrvikMenu>& type);

    std::string GetSummary() const override;
    void Validate(Engine::Problems& problems) const override;

protected:
    Flow::MenuDialog::Option MakeOption() const;

    Engine::Ref<Flow::Block> targetBlock;

private:
    void OnEnter() override;

    std::string text;
    bool hideIfVisited = false;
    Flow::BooleanData interactable{true, {}};
    Flow::BooleanData hideThisOption;
    /// Which of the menu's option templates it looks like.
    int menuButton = 0;
};

} // namespace Kestrune::Storyflow
