/*
 * Handles the hammer button and the change between play and decoration mode. A tap only starts the
 * curtain and prepares the HUD; the mode flips later, when the event of TradingManagerUI calls
 * ChangeToEditorView.
 */
#include "shell/hud/DecorationMenu.h"

#include "economy/TradingManagerUI.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void DecorationMenu::Describe(Type<DecorationMenu>& type) {
    type.State("isDecorationModeOn", &DecorationMenu::isDecorationModeOn)
        .Method("OnClickDecorationButton", &DecorationMenu::OnClickDecorationButton);
}

void DecorationMenu::OnActivated() {
    TradingManagerUI::ChangeToEditorView().AddOnce(this, &DecorationMenu::ChangeToEditorView);
}

void DecorationMenu::OnDeactivated() {
    // Undoes the subscription made on activation, so an inactive menu does not flip the mode.
    TradingManagerUI::ChangeToEditorView().Remove(this, &DecorationMenu::ChangeToEditorView);
}

void DecorationMenu::OnClickDecorationButton() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    // While the curtain is active a tap is ignored, so Enter is not sent twice.
    if (hud->IsDecorationCurtainActive()) {
        return;
    }
    hud->CallParameter("Enter");
    hud->SetMainButtonState(false);
    hud->ShowCurrencyUI();
    ZDTutorialManager::CallHideHandEvent();
}

void DecorationMenu::RunAnimation(bool running) const {
    // The hammer nods while it waits, once its animator has the state.
    if (const Ref<Animator> animator =
            Owner().FindChild("Hammer") ? Owner().FindChild("Hammer")->Get<Animator>() : nullptr) {
        // Without a Hammer child that has an Animator, the call does nothing.
        animator->SetBool("RunAnimation", running);
    }
}

void DecorationMenu::ChangeToEditorView() {
    // Flipped first because both calls below use the new value: going from false to true turns the
    // checklist and the back button off.
    isDecorationModeOn = !isDecorationModeOn;
    ZDGameManager::MainHud()->ShowChecklist(!isDecorationModeOn);
    PopupNavigationController::SetAllowBackButton(!isDecorationModeOn);
}

} // namespace Zandoro
