#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Collider;
class Label;
} // namespace Engine

namespace Zandoro {

/// The table whose customers pay nothing at the seat: each adds a share to its purse. A full purse closes the seats
/// until a tap collects it.
class SpecialTableBehaviour final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<SpecialTableBehaviour>& type);

    int CustomersWaitTime() const { return customersWaitTime; }
    int CustomersEatTime() const { return customersEatTime; }
    int CustomersServed() const { return customersServed.Value(); }

    /// One more customer has eaten here.
    void AddPayment();
    /// Follows decoration mode, in which the table takes no taps and shows no balloon.
    void ToggleBalloonAndInteraction();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    void GetSegmentsInfo();
    /// Works the purse out from the number of customers served.
    void UpdatePurse();
    void SetToCollect();
    void CollectPayment();
    void HideBalloon();
    Engine::Routine ShowBalloonOnTap();

    /// So many fill the purse.
    int maxCustomers = 0;
    int maxCoinsPayment = 0;
    int maxCashPayment = 0;
    int customersWaitTime = 0;
    int customersEatTime = 0;
    Engine::Ref<Engine::Object> balloon;
    Engine::Ref<Engine::Object> tappyHand;
    Engine::Ref<Engine::Label> textCoins;
    Engine::Ref<Engine::Label> textCash;
    PersistentVariable<int> customersServed;

    /// The coins of one customer.
    int dividedCoinPayment = 0;
    /// The customers for one note of cash.
    int cashDivider = 0;
    int currentCoinPayment = 0;
    int currentCashPayment = 0;
    bool canCollect = false;
    Engine::Ref<Engine::Collider> col;
    Engine::RoutineHandle closeBalloon;
};

} // namespace Zandoro
