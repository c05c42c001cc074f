#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

class CameraMovementController;
class MainHudController;
class TradingManagerUI;

/// The hub of the restaurant, through which its managers reach each other. Each accessor is empty when the scene has no
/// hub, or when the hub lacks that manager.
class ZDGameManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZDGameManager>& type);
    static Engine::Ref<ZDGameManager> Instance();

    static Engine::Ref<MainHudController> MainHud();
    static Engine::Ref<TradingManagerUI> TradingUI();
    static Engine::Ref<CameraMovementController> CameraMovement();

    /// Whether the kitchen is open.
    static bool IsCookingStationOn();

    static Engine::Event<>& OnGoToKitchen();
    static Engine::Event<>& OnBackToRestaurant();
    /// The kitchen was closed because the next wave fell due while the player was away.
    static Engine::Event<>& OnSessionReset();

private:
    Engine::Ref<MainHudController> mainHudController;
    Engine::Ref<TradingManagerUI> tradingUI;
    Engine::Ref<CameraMovementController> cameraMovement;
    PersistentVariable<bool> isCookingStationOn;
};

} // namespace Zandoro
