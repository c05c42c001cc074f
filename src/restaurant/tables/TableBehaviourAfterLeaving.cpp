/*
 * Puts the money of leaving customers on the table and, once that is collected, starts the mess if
 * the table was marked dirty. The first payment takes a money object from the pool, and later ones
 * are added to it until SetEffectAfterPaymentCollected lets go of it. isDirty carries the mark
 * from SetInitialTableEffect to that moment.
 */
#include "restaurant/tables/TableBehaviourAfterLeaving.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/PathToTable.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/tables/CustomerTableCurrency.h"
#include "restaurant/tables/DirtyTable.h"

namespace Zandoro {

using namespace Engine;

void TableBehaviourAfterLeaving::Describe(Type<TableBehaviourAfterLeaving>& type) {
    type.State("isDirty", &TableBehaviourAfterLeaving::isDirty);
}

void TableBehaviourAfterLeaving::LeaveMoneyOnTable(const Seat& path, CurrencyType currency, const Recipe& order) {
    if (!coinComponent) {
        const Ref<Object> money = GOPooler::Instance()->SpawnFromPool(coinsPool, Owner().Position(), {});
        // The money is mirrored to suit the seat of the first payer; later payments do not turn
        // it.
        money->SetLocalScale({path->component->PathIsRight() ? -1 : 1, 1});
        coinComponent = money->Get<CustomerTableCurrency>();
        coinComponent->SetTable(this);
    }
    // GetCustomerPayment reads its ranges from coinComponent, so the money object has to exist by
    // now.
    coinComponent->AddPayment(path, currency, GetCustomerPayment(currency, order));
}

int TableBehaviourAfterLeaving::GetCustomerPayment(CurrencyType currency, const Recipe& order) const {
    if (currency == CurrencyType::Cash) {
        // Range leaves out its upper bound, and the added 1 makes the maximum reachable: 2 and 4
        // give 2, 3 or 4.
        return Random::Range(coinComponent->MinCashGiven(), coinComponent->MaxCashGiven() + 1);
    }
    if (currency != CurrencyType::Coins) {
        return 0;
    }
    if (order.IsSide()) {
        return Random::Range(coinComponent->MinCoinsGiven(), coinComponent->MaxCoinsGiven() + 1);
    }
    return ZDGameManager::OrdersManager()->Recipes()->RewardFor(order);
}

void TableBehaviourAfterLeaving::DropPayment(const Seat& path) {
    if (coinComponent) {
        coinComponent->DropPayment(path);
    }
}

void TableBehaviourAfterLeaving::SetEffectAfterPaymentCollected() {
    // With the reference empty, the next payment takes an object from the pool again.
    coinComponent = nullptr;
    if (isDirty) {
        Owner().Get<DirtyTable>()->EnableDirtBehaviour();
    }
}

void TableBehaviourAfterLeaving::SetInitialTableEffect(CustomerEffect effect) {
    // The mark is set only where a DirtyTable exists, which is why SetEffectAfterPaymentCollected
    // can use that component without a check.
    if (const Ref<DirtyTable> dirtyTable = Owner().Get<DirtyTable>(); dirtyTable && effect == CustomerEffect::Dirty) {
        isDirty = true;
        dirtyTable->SetInitialDirt();
    }
}

} // namespace Zandoro
