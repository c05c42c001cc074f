/*
 * Flips whether one camera sees certain layers each time the game goes to the kitchen, comes back
 * or resets its session. No state is kept here: the camera itself holds what is visible.
 */
#include "shell/camera/CameraCulling.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"

namespace Zandoro {

void CameraCulling::Describe(Engine::Type<CameraCulling>& type) {
    type.Field("mainCam", &CameraCulling::mainCam)
        .Method("ToggleRestaurant", &CameraCulling::ToggleRestaurant)
        .Method("ToggleCharactersAndCoins", &CameraCulling::ToggleCharactersAndCoins);
}

void CameraCulling::OnCreated() {
    ZDGameManager::OnGoToKitchen().Add(this, &CameraCulling::ToggleRestaurant);
    ZDGameManager::OnBackToRestaurant().Add(this, &CameraCulling::ToggleRestaurant);
    ZDGameManager::OnSessionReset().Add(this, &CameraCulling::ToggleRestaurant);
}

void CameraCulling::ToggleRestaurant() {
    Toggle("Restaurant");
    ToggleCharactersAndCoins();
}

void CameraCulling::ToggleCharactersAndCoins() {
    Toggle("Characters");
    Toggle("Props");
}

void CameraCulling::Toggle(const std::string& layer) const {
    // A flip and not a set, so the result depends on what came before: two calls in a row cancel
    // out, and the calls for leaving and returning must alternate.
    mainCam->SetSeesLayer(layer, !mainCam->SeesLayer(layer));
}

} // namespace Zandoro
