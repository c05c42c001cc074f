#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"
#include "shell/camera/CameraMovementController.h"

namespace Zandoro {

/// What one side room is called, and what it takes to open it.
struct UnlockSideRoomSettings {
    static void Describe(Engine::Type<UnlockSideRoomSettings>& type);

    /// Whether it is on that side of the current restaurant.
    bool IsAt(CameraMovementController::CameraPoints side) const;

    int restaurantIndex = 0;
    CameraMovementController::CameraPoints position = CameraMovementController::CameraPoints::None;
    std::string nameKey;
    int requiredRating = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    int cost = 0;
    PersistentVariable<bool> UnlockVariable;
};

/// Knows the side rooms of every restaurant, and which of them have been bought.
class SideRoomController final : public Engine::Component {
public:
    static void Describe(Engine::Type<SideRoomController>& type);

    bool IsLocked(CameraMovementController::CameraPoints side) const;
    /// The one that the player is looking at.
    void UnlockSideRoom() const;

    Engine::List<UnlockSideRoomSettings> sideRoomsSettings;
};

} // namespace Zandoro
