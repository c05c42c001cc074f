/*
 * Finds which modifier of an ordered list decides at a given date, and works out the price that it
 * gives. Modifiers do not add up: the last one that applies decides alone, and its price starts
 * from the plain cost.
 */
#include "economy/trading/NEconomyModifier.h"

#include "engine/core/Numbers.h"
#include "engine/core/Type.h"

namespace Kestrune::Inventory {

void NEconomyModifier::Describe(Engine::Type<NEconomyModifier>& type) {
    type.Field("name", &NEconomyModifier::name)
        .Field("available", &NEconomyModifier::available)
        .Field("costAdditive", &NEconomyModifier::costAdditive)
        .Field("costPriceMultiplier", &NEconomyModifier::costPriceMultiplier)
        .Field("costAdditiveAmount", &NEconomyModifier::costAdditiveAmount)
        .Field("sellAdditive", &NEconomyModifier::sellAdditive)
        .Field("sellpriceMultiplier", &NEconomyModifier::sellpriceMultiplier)
        .Field("sellAdditiveAmount", &NEconomyModifier::sellAdditiveAmount)
        .Field("timeLapse", &NEconomyModifier::timeLapse)
        .Field("variable", &NEconomyModifier::variable);
}

int NEconomyModifier::LastApplying(Engine::List<NEconomyModifier>& modifiers, Engine::DateTime date) {
    int last = -1;
    // Runs to the end, since a later match replaces an earlier one: if places 0 and 2 apply, the
    // result is 2.
    for (int index = 0; index < modifiers.Count(); ++index) {
        if (modifiers[index].Evaluate(date)) {
            last = index;
        }
    }
    return last;
}

Engine::Ref<NEconomyModifier> NEconomyModifier::Deciding(Engine::List<NEconomyModifier>& modifiers,
                                                         Engine::DateTime date) {
    const int index = LastApplying(modifiers, date);
    return index < 0 ? nullptr : &modifiers[index];
}

bool NEconomyModifier::Evaluate(Engine::DateTime date) {
    // Both must hold; the variable is not asked outside the time span.
    return timeLapse.Evaluate(date) && variable.Evaluate();
}

bool NEconomyModifier::Evaluate(Engine::DateTime date, int cost, int& price) {
    // Written even when the modifier does not apply, so the caller must heed the result before
    // using the price.
    price = GetPrice(cost);
    return Evaluate(date);
}

int NEconomyModifier::GetPrice(int cost) const {
    const auto base = static_cast<float>(cost);
    // The two ways exclude each other. For a cost of 100, an amount of -20 gives 80 when additive;
    // otherwise a multiplier of 0.5 gives 50.
    const float price = costAdditive ? base + costAdditiveAmount : base * costPriceMultiplier;
    // When Truncate has no int to give, the price becomes the highest one possible.
    return Engine::Numbers::Truncate(price).value_or(std::numeric_limits<int>::max());
}

} // namespace Kestrune::Inventory
