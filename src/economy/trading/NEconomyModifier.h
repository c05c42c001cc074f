#pragma once

#include "economy/trading/NTimeModifier.h"
#include "economy/trading/NVarModifier.h"
#include "engine/core/Ref.h"

namespace Kestrune::Inventory {

/// Changes a price, or takes something off sale, at certain times and while certain variables hold.
struct NEconomyModifier : Engine::Tracked {
    static void Describe(Engine::Type<NEconomyModifier>& type);

    /// The place of the last modifier of the list that applies, or -1.
    static int LastApplying(Engine::List<NEconomyModifier>& modifiers, Engine::DateTime date);
    /// That modifier itself; empty when none applies.
    static Engine::Ref<NEconomyModifier> Deciding(Engine::List<NEconomyModifier>& modifiers, Engine::DateTime date);

    /// Whether it applies.
    bool Evaluate(Engine::DateTime date);
    bool Evaluate(Engine::DateTime date, int cost, int& price);
    int GetPrice(int cost) const;

    /// A label for authors.
    std::string name;
    bool available = true;
    bool costAdditive = false;
    float costPriceMultiplier = 1;
    float costAdditiveAmount = 0;
    bool sellAdditive = false;
    float sellpriceMultiplier = 1;
    float sellAdditiveAmount = 0;
    NTimeModifier timeLapse;
    NVarModifier variable;
};

} // namespace Kestrune::Inventory
