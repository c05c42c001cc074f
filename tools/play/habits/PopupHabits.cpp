#include "engine/scene/Object.h"
#include "play/habits/Habits.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Play::Habits {

using namespace Zandoro;

bool ClosePopups(Finger& finger) {
    // A local service's sheet, or a purchase that it did not mean to make, is called off before the screen under it
    // is closed.
    return finger.Tap("AppExitPopup(Clone)/Window/Body/Stay") || finger.Tap("OfferwallSheet(Clone)/Sheet/Close") ||
           finger.Tap("Sheet/Cancel") || finger.Tap("Window/Close");
}

bool AnswerAtStart(Finger& finger) {
    // The slider's middle is an adult's age.
    return finger.Tap("GDPR/Window/Body/Accept") ||
           (finger.Tap("AgeGate/Window/Body/Slider") && finger.Tap("AgeGate/Window/Body/Ok"));
}

bool ReturnToFloor(Finger& finger) {
    if (!ZDGameManager::Instance()) {
        return false;
    }
    // A curtain that is still drawing leads into decoration mode, or out of it: wait to see which.
    if (ZDGameManager::MainHud()->IsDecorationCurtainActive()) {
        return true;
    }
    if (ZDGameManager::IsDecorationModeOn()) {
        return finger.Tap(">OnClickDecorationButton");
    }
    const Engine::Ref<Engine::Object> menu = ZDGameManager::MainHud()->Owner().FindChild("SafeArea/Menu/Panel");
    // The menu stays as it is under a dialogue, which holds the HUD.
    if (menu && menu->IsActiveInHierarchy() && !IsTalking() && finger.Tap("Menu/Open")) {
        return true;
    }
    using Room = MainHudController::CameraPoints;
    const Room room = ZDGameManager::MainHud()->CameraPosition();
    return (room == Room::Left && finger.Tap(">OnClickRightArrow")) ||
           (room == Room::Right && finger.Tap(">OnClickLeftArrow"));
}

} // namespace Play::Habits
