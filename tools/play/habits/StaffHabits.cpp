#include "engine/scene/Scenes.h"
#include "framework/Orvik.h"
#include "play/habits/Habits.h"
#include "play/habits/Rooms.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/staff/EmployeeController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Play::Habits {

using namespace Engine;
using namespace Zandoro;

namespace {

/// Over an employee who has something to say: a newcomer's introduction, or a story at the staff table.
constexpr std::string_view waitingToTalk = "Alert/Dots";

bool IsFree() {
    return ZDGameManager::Instance() && ZDTutorialManager::isTutorialFinished() &&
           !ZDGameManager::IsCookingStationOn() && !Orvik::PopUp()->IsAnyPopupOpen() &&
           !RestaurantManager::Current()->IsAnyRestaurantFlowchartActive() && !IsTalking();
}

} // namespace

bool MeetStaff(Finger& finger) {
    if (!IsFree()) {
        return false;
    }
    for (const Ref<EmployeeController>& employee : Scenes::FindAll<EmployeeController>()) {
        const Ref<Object> dots = employee->Owner().FindChild(waitingToTalk);
        const Rooms::Room room = Rooms::Of(employee->Owner());
        // A room that is still for sale would only offer itself.
        if (!dots || !dots->IsActiveInHierarchy() || !Rooms::IsOpen(room)) {
            continue;
        }
        if (ZDGameManager::IsDecorationModeOn()) {
            return finger.Tap(">OnClickDecorationButton");
        }
        return Rooms::GoTo(finger, room) || finger.Tap(employee->Owner());
    }
    return false;
}

} // namespace Play::Habits
