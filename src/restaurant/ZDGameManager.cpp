#include "restaurant/ZDGameManager.h"

#include "economy/TradingManagerUI.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "shell/camera/CameraMovementController.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

struct Shared {
    Ref<ZDGameManager> instance;
    Event<> goToKitchen;
    Event<> backToRestaurant;
    Event<> sessionReset;
};

RunLocal<Shared> shared;

template <class Manager>
Ref<Manager> OfHub(Ref<Manager> ZDGameManager::* manager) {
    const ZDGameManager* hub = ZDGameManager::Instance().Get();
    return hub != nullptr ? hub->*manager : nullptr;
}

} // namespace

void ZDGameManager::Describe(Type<ZDGameManager>& type) {
    type.Field("mainHudController", &ZDGameManager::mainHudController)
        .Field("tradingUI", &ZDGameManager::tradingUI)
        .Field("cameraMovement", &ZDGameManager::cameraMovement)
        .Field("isCookingStationOn", &ZDGameManager::isCookingStationOn);
}

Ref<ZDGameManager> ZDGameManager::Instance() {
    return Scenes::FindCached(shared->instance);
}

Ref<MainHudController> ZDGameManager::MainHud() {
    return OfHub(&ZDGameManager::mainHudController);
}

Ref<TradingManagerUI> ZDGameManager::TradingUI() {
    return OfHub(&ZDGameManager::tradingUI);
}

Ref<CameraMovementController> ZDGameManager::CameraMovement() {
    return OfHub(&ZDGameManager::cameraMovement);
}

bool ZDGameManager::IsCookingStationOn() {
    const Ref<ZDGameManager> hub = Instance();
    return hub && hub->isCookingStationOn.Value();
}

Event<>& ZDGameManager::OnGoToKitchen() {
    return shared->goToKitchen;
}

Event<>& ZDGameManager::OnBackToRestaurant() {
    return shared->backToRestaurant;
}

Event<>& ZDGameManager::OnSessionReset() {
    return shared->sessionReset;
}

} // namespace Zandoro
