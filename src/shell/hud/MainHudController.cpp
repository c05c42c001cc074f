#include "shell/hud/MainHudController.h"

#include "economy/CurrencyController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "restaurant/ZDGameManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void MainHudController::Describe(Type<MainHudController>& type) {
    type.Field("currencyController", &MainHudController::currencyController)
        .Field("canvasGroup", &MainHudController::canvasGroup)
        .Field("leftArrow", &MainHudController::leftArrow)
        .Field("rightArrow", &MainHudController::rightArrow)
        .Field("decorationTransition", &MainHudController::decorationTransition);
}

void MainHudController::EnableInteraction(bool enabled) {
    canvasGroup->SetInteractable(enabled);
    SetArrows(CameraPoints::All, enabled);
}

void MainHudController::HideArrows(CameraPoints side) {
    SetArrows(side, false);
}

void MainHudController::ShowArrows(CameraPoints side) {
    if (ZDTutorialManager::isTutorialFinished() && !ZDGameManager::IsCookingStationOn()) {
        SetArrows(side, true);
    }
}

void MainHudController::CallParameter(const std::string& trigger) {
    decorationTransition->Owner().SetActive(true);
    decorationTransition->SetTrigger(trigger);
}

void MainHudController::SetArrows(CameraPoints side, bool shown) const {
    if (side == CameraPoints::Left || side == CameraPoints::All) {
        leftArrow->SetActive(shown);
    }
    if (side == CameraPoints::Right || side == CameraPoints::All) {
        rightArrow->SetActive(shown);
    }
}

} // namespace Zandoro
