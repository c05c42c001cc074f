/*
 * Shows a localized text in the HUD's banner when its object is tapped, and switches its own
 * collider with decoration mode for as long as it is active.
 */
#include "economy/decoration/FittingNote.h"

#include "dialogue/localization/Localization.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/TransitionObject.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void FittingNote::Describe(Type<FittingNote>& type) {
    type.Field("key", &FittingNote::key, Localization::textKey).Field("seconds", &FittingNote::seconds);
}

void FittingNote::OnCreated() {
    collider = Owner().Get<Collider>();
}

void FittingNote::OnActivated() {
    TransitionObject::OnDecorToggled().AddOnce(this, &FittingNote::FollowDecorationMode);
    // Mode changes made while this object was inactive were not heard, so the collider is brought
    // up to date at once.
    FollowDecorationMode();
}

void FittingNote::OnDeactivated() {
    TransitionObject::OnDecorToggled().Remove(this, &FittingNote::FollowDecorationMode);
}

void FittingNote::FollowDecorationMode() {
    // The fitting can come out of a repair while decoration mode is on, so the mode is read rather than flipped.
    collider->SetEnabled(!ZDGameManager::IsDecorationModeOn());
}

void FittingNote::OnPointerClick(const PointerEvent& /*event*/) {
    if (!ZDTutorialManager::isTutorialFinished() || ZDGameManager::IsDecorationModeOn()) {
        return;
    }
    PopupInfoController& banner = *ZDGameManager::MainHud()->InfoPopup();
    banner.ShowPopup(key);
    // The closing routine is started on the banner, not on this fitting, so it is the banner that
    // runs the wait.
    banner.StartRoutine(banner.WaitToClose(seconds));
}

} // namespace Zandoro
