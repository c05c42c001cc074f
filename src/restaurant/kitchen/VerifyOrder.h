#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Zandoro {

class CookingParticles;
class FinishOrder;
class KitchenManager;
class OrderBalloon;
class OrdersCombo;
class OrdersCounter;
class Recipe;
class StackIngredients;

/// Serves one balloon. A tap sends the dish flying to it: the right dish completes the order, and a wrong one is lost.
/// A plate that was never cooked is lost too, and the combo with it.
class VerifyOrder final : public Engine::Component, public Engine::PointerClickHandler {
public:
    /// How long a served balloon stays before it leaves.
    static constexpr float secondsBeforeExit = 0.5F;

    static void Describe(Engine::Type<VerifyOrder>& type);

    /// Raised by every attempt to serve.
    static Engine::Event<>& OnDroppedOnBalloon();

    const Engine::Ref<OrderBalloon>& Balloon() const { return orderBalloon; }
    /// Completes the balloon's order, with or without a dish.
    void SetAsCompletedOrder();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;

    /// The name of the dish that the balloon shows; empty while it shows none.
    std::string Wanted() const;
    void SetBalloonInteraction();
    void ReceiveDish();
    void Reset() const;
    void Verify(const Engine::Ref<Recipe>& finishedRecipe);
    void Refuse() const;
    Engine::Routine Exit();

    int balloonIdx = 0;
    Engine::Ref<OrderBalloon> orderBalloon;

    bool completedNormally = false;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<KitchenManager> kitchenManager;
    Engine::Ref<StackIngredients> stackIngredients;
    Engine::Ref<OrdersCounter> ordersCounter;
    Engine::Ref<OrdersCombo> ordersCombo;
    Engine::Ref<CookingParticles> cookingFX;
    Engine::Ref<FinishOrder> finishOrder;
};

} // namespace Zandoro
