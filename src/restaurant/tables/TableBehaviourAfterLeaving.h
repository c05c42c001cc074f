#pragma once

#include "economy/CurrencyType.h"
#include "engine/scene/Component.h"
#include "restaurant/customers/CustomerPath.h"

namespace Zandoro {

class CustomerTableCurrency;
class Recipe;
enum class CustomerEffect;

/// What customers leave on a table: their money, which holds the seat until it is picked up, and sometimes a mess.
class TableBehaviourAfterLeaving final : public Engine::Component {
public:
    static constexpr std::string_view coinsPool = "coins";

    static void Describe(Engine::Type<TableBehaviourAfterLeaving>& type);

    void LeaveMoneyOnTable(const Seat& path, CurrencyType currency, const Recipe& order);
    /// Takes that seat's money off the table, unpaid.
    void DropPayment(const Seat& path);
    /// The money is gone from the table; a mess now blocks its seats.
    void SetEffectAfterPaymentCollected();

    void SetInitialTableEffect(CustomerEffect effect);
    void SetClean() { isDirty = false; }

private:
    int GetCustomerPayment(CurrencyType currency, const Recipe& order) const;

    /// The money on the table; empty while there is none.
    Engine::Ref<CustomerTableCurrency> coinComponent;
    bool isDirty = false;
};

} // namespace Zandoro
