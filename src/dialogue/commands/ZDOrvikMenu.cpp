/*
 * Adds one option to the menu, with a look picked by buttonType and an action of its own. OnEnter
 * only registers the option and continues; OnChosen runs later, when the player picks it, and
 * starts the target block.
 */
#include "dialogue/commands/ZDOrvikMenu.h"

#include "dialogue/BackKeyGuard.h"
#include "dialogue/dialogs/MenuDialogButton.h"
#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "flowchart/Block.h"

namespace Kestrune::Storyflow {

void ZDOrvikMenu::Describe(Engine::Type<ZDOrvikMenu>& type) {
    type.Base<OrvikMenu>()
        .Field("menuName", &ZDOrvikMenu::menuName)
        .Field("buttonType", &ZDOrvikMenu::buttonType)
        .Field("buttonIcon", &ZDOrvikMenu::buttonIcon);
}

void ZDOrvikMenu::Validate(Engine::Problems& problems) const {
    OrvikMenu::Validate(problems);
    ValidateText(menuName, problems);
}

void ZDOrvikMenu::OnEnter() {
    if (const Engine::Ref<OrvikMenuDialog> menu = PrepareMenu(menuName)) {
        Flow::MenuDialog::Option option = MakeOption();
        // The enum's order is the contract with the menu's looks: Normal is 0, Ad 1, WithIcon 2
        // and Premium 3. Reordering it changes which look each option gets.
        option.look = static_cast<int>(buttonType);
        option.action = {this, &ZDOrvikMenu::OnChosen};
        const auto button = menu->AddOption(option)->Get<ZDOrvikMenuButton>();
        // The other looks keep their own icons, such as the ad's and the premium crown.
        if (buttonType == ButtonType::WithIcon && button && buttonIcon) {
            button->icon->SetSprite(buttonIcon);
        }
    }
    Continue();
}

void ZDOrvikMenu::OnChosen() const {
    // An option without a target block does nothing when chosen, and the back key is not held.
    if (targetBlock) {
        targetBlock->Execute();
        BackKeyGuard::HoldFor(targetBlock->GetFlowchart());
    }
}

} // namespace Kestrune::Storyflow
