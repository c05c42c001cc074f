#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Zandoro {

class KitchenManager;
class OrderBalloon;
class OrdersCounter;
class Recipe;

/// The orders of one visit to the kitchen. It takes them from the floor, oldest first, hands them to the balloons, and
/// ends the visit when no balloon is left.
class OrdersInKitchen final : public Engine::Component {
public:
    using Balloons = Engine::List<Engine::Ref<OrderBalloon>>;

    static void Describe(Engine::Type<OrdersInKitchen>& type);

    /// No balloon is left.
    static Engine::Event<>& OnOrdersDone();
    /// Every balloon has run out of orders.
    static Engine::Event<>& OnDisableKitchenFunctionality();
    /// After that, a late customer has brought one back.
    static Engine::Event<>& OnEnableKitchenFunctionality();

    int TotalOrders() const { return totalOrders; }
    float BalloonCooldown() const { return balloonCooldown; }
    int TotalBalloons() const { return totalBalloons; }

    void DecreaseTotalBalloons() { --totalBalloons; }
    void DisableKitchenIfSetToFinish();
    void CheckIfOrdersAreDone();

    void Validate(Engine::Problems& problems) const override;

    /// The first orders have been taken.
    Engine::Event<> OnOrderCreated;
    /// Taken, and not yet on a balloon.
    Engine::List<Engine::Ref<Recipe>> ordersToPrepare;
    /// Those that wait to show their next order, longest first.
    Balloons balloonsOnCooldown;

private:
    void OnCreated() override;
    void OnStarted() override;

    void KeepOnlyMiddleBalloon() const;
    void CreateFirstOrders();
    void UpdateOrders();
    void BringBack(OrderBalloon& balloon);

    /// Seconds from a served order to the balloon's next.
    float balloonCooldown = 0;
    Balloons balloons;
    Engine::Ref<OrdersCounter> ordersCounter;
    Engine::Ref<KitchenManager> kitchenManager;

    int totalOrders = 0;
    int totalBalloons = 0;
    Engine::DateTime startTime;
    bool isDisabled = false;
    bool isDone = false;
};

} // namespace Zandoro
