#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Zandoro {

class OrdersInKitchen;

/// Pim in the kitchen, once she is hired: she comes to a balloon that waits for its next order, and a tap on her
/// brings every waiting order at once. Then she rests for a while.
class Waitress final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Waitress>& type);

    int WaitressFriendship() const { return waitressVariable.Value(); }

    void UpdateWaitressOnBalloonShown(float balloonX);
    void UpdateWaitressOnBalloonHidden();
    /// Where the order clip hands the orders over.
    void BringAllOrders();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool AnyBalloonWaits() const;
    Engine::Routine ShowWaitress();
    Engine::Routine HideWaitress();
    Engine::Routine SetAfterCooldown();

    PersistentVariable<int> waitressVariable;
    /// Seconds.
    float cooldownTime = 0;
    bool isCooldown = false;
    bool isShowing = false;
    bool isHiding = false;
    bool shown = false;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Collider> col;
    Engine::Ref<OrdersInKitchen> ordersInKitchen;
};

} // namespace Zandoro
