#pragma once

#include "economy/CollectCurrency.h"
#include "economy/CurrencyType.h"
#include "restaurant/customers/CustomerPath.h"

#include <array>

namespace Engine {
class Sprite;
}

namespace Zandoro {

class TableBehaviourAfterLeaving;

/// The money on a table: a stack for each of its two seats. A tap picks it up, or it goes by itself a little later,
/// and only then are those seats free again.
class CustomerTableCurrency final : public CollectCurrency {
public:
    static constexpr int stackCount = 2;

    static void Describe(Engine::Type<CustomerTableCurrency>& type);

    // The bounds of a side dish's coins and of a tip in cash; both ends are included.
    int MinCoinsGiven() const { return minCoinsGiven; }
    int MaxCoinsGiven() const { return maxCoinsGiven; }
    int MinCashGiven() const { return minCashGiven; }
    int MaxCashGiven() const { return maxCashGiven; }

    void SetTable(const Engine::Ref<TableBehaviourAfterLeaving>& table) { tableBehaviourAfterLeaving = table; }
    void AddPayment(const Seat& path, CurrencyType currency, int amount);
    /// Takes that seat's stack away, unpaid. With the last one the money leaves the table.
    void DropPayment(const Seat& path);

    void PickMoney() override;
    void OnObjectSpawned() override;

private:
    struct Payment {
        /// Null while the stack is empty.
        Seat path;
        CurrencyType currency = CurrencyType::Coins;
        int amount = 0;
    };

    void SetAutomaticPickup();
    /// Whether the stack was paid: it held money for a seat still waiting for it.
    bool AddCurrencyAndClearPath(const Payment& payment) const;
    void ShowStacks() const;
    void LeaveTable();
    int PaymentA() const { return payments[0].amount; }
    int PaymentB() const { return payments[1].amount; }

    int minCoinsGiven = 5;
    int maxCoinsGiven = 15;
    int minCashGiven = 1;
    int maxCashGiven = 3;
    Engine::Ref<Engine::Object> coinA;
    Engine::Ref<Engine::Object> coinB;
    Engine::Ref<Engine::Sprite> coin;
    Engine::Ref<Engine::Sprite> cash;

    std::array<Payment, stackCount> payments;
    Engine::Ref<TableBehaviourAfterLeaving> tableBehaviourAfterLeaving;
};

} // namespace Zandoro
