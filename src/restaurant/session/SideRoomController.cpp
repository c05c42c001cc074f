/*
 * Finds side rooms by restaurant and camera side, and keeps whether each is open in that room's
 * own saved variable. The question whether a side is locked and the unlocking both go through
 * IsAt, so they agree on which room is meant.
 */
#include "restaurant/session/SideRoomController.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void UnlockSideRoomSettings::Describe(Type<UnlockSideRoomSettings>& type) {
    type.Field("restaurantIndex", &UnlockSideRoomSettings::restaurantIndex)
        .Field("position", &UnlockSideRoomSettings::position)
        .Field("nameKey", &UnlockSideRoomSettings::nameKey, Localization::textKey)
        .Field("requiredRating", &UnlockSideRoomSettings::requiredRating)
        .Field("currencyType", &UnlockSideRoomSettings::currencyType)
        .Field("cost", &UnlockSideRoomSettings::cost)
        .Field("UnlockVariable", &UnlockSideRoomSettings::UnlockVariable);
}

bool UnlockSideRoomSettings::IsAt(CameraMovementController::CameraPoints side) const {
    return position == side && restaurantIndex == NSceneManager::LastLoadedSceneId();
}

void SideRoomController::Describe(Type<SideRoomController>& type) {
    type.Field("sideRoomsSettings", &SideRoomController::sideRoomsSettings)
        .Method("UnlockSideRoom", &SideRoomController::UnlockSideRoom);
}

bool SideRoomController::IsLocked(CameraMovementController::CameraPoints side) const {
    // A side with no matching entry gives false, so it counts as not locked.
    return std::ranges::any_of(sideRoomsSettings, [side](const UnlockSideRoomSettings& room) {
        return room.IsAt(side) && !room.UnlockVariable.Value();
    });
}

// Writes the unlock and nothing else: requiredRating and cost are not looked at here.
void SideRoomController::UnlockSideRoom() const {
    Log::Info("{} - UnlockSideRoom", Owner().Name());
    // The loop goes on after a match, so entries that share a restaurant and a side open together.
    for (const UnlockSideRoomSettings& room : sideRoomsSettings) {
        if (room.IsAt(ZDGameManager::MainHud()->CameraPosition())) {
            room.UnlockVariable.SetValue(true);
        }
    }
}

} // namespace Zandoro
