#pragma once

#include "engine/scene/Component.h"
#include "shell/camera/CameraMovementController.h"

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace Zandoro {

class CurrencyController;

/// The buttons and counters around the restaurant.
class MainHudController final : public Engine::Component {
public:
    using CameraPoints = CameraMovementController::CameraPoints;

    static void Describe(Engine::Type<MainHudController>& type);

    const Engine::Ref<CurrencyController>& Currency() const { return currencyController; }

    /// Whether it answers taps and shows the room arrows.
    void EnableInteraction(bool enabled);
    void HideArrows(CameraPoints side);
    /// Not during the tutorial, nor in the kitchen.
    void ShowArrows(CameraPoints side);
    /// Moves the decoration curtain: "Enter" or "Exit".
    void CallParameter(const std::string& trigger);

private:
    void SetArrows(CameraPoints side, bool shown) const;

    Engine::Ref<CurrencyController> currencyController;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> leftArrow;
    Engine::Ref<Engine::Object> rightArrow;
    Engine::Ref<Engine::Animator> decorationTransition;
};

} // namespace Zandoro
