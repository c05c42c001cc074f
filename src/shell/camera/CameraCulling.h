#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Zandoro {

/// Keeps the restaurant's layers from being drawn or tapped while the kitchen is open.
class CameraCulling final : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraCulling>& type);

    void ToggleRestaurant();
    void ToggleCharactersAndCoins();

private:
    void OnCreated() override;
    void Toggle(const std::string& layer) const;

    Engine::Ref<Engine::Camera> mainCam;
};

} // namespace Zandoro
