#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Zandoro {

class BalloonDropCollider;
class OrdersInKitchen;
class Recipe;

/// One of the balloons over the worktop. It shows an order until that is served, then rests and shows the next, or
/// leaves when there is none. Its animator calls `SetAfterEnter` and `SetAfterExit`.
class OrderBalloon final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrderBalloon>& type);

    /// A balloon shows its next order; the argument is its world x.
    static Engine::Event<float>& OnOrderCreated();
    static Engine::Event<>& OnBalloonOnCooldown();

    /// The recipe shown, or during a cooldown the next one.
    const Engine::Ref<Recipe>& BalloonRecipe() const { return balloonRecipe; }
    const Engine::Ref<BalloonDropCollider>& DropCollider() const { return dropCollider; }
    bool SetToFinish() const { return setToFinish; }
    /// The length of its exit clip.
    float ExitSeconds() const;

    /// Takes the oldest order, or hides when there is none.
    void StartBalloon();
    void CreateBalloonOrder(const Engine::Ref<Recipe>& recipe);
    /// Its order was completed.
    void SetOnExit();
    /// Makes sure that an order which was brought early does show.
    Engine::Routine CheckIfEnteredCorrectly();

    void Validate(Engine::Problems& problems) const override;

    /// An order is showing and can be served.
    bool isActive = false;

private:
    void OnCreated() override;
    void OnDeactivated() override;

    void SetAfterEnter() { entered = true; }
    void SetAfterExit();
    void StartCooldown();
    Engine::Routine ResetBalloon();
    void ShowNextOrder();
    void Hide() const;

    float orderScale = 1.5F;
    float orderPositionY = 20;
    Engine::Ref<OrdersInKitchen> ordersInKitchen;
    Engine::Ref<BalloonDropCollider> dropCollider;

    bool shouldResetImmediately = false;
    /// No order is left for it.
    bool setToFinish = false;
    bool entered = false;
    Engine::Ref<Engine::Object> newOrder;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Recipe> balloonRecipe;
};

} // namespace Zandoro
