#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/core/TypeInfo.h"

namespace Kestrune::NarrativeEngine {

/// Names an inventory item in a condition.
struct NActivityInventoryItem {
    static void Describe(Engine::Type<NActivityInventoryItem>& description);

    /// False also when the inventory has no such item.
    bool IsOwned() const;

    int id = 0;
    eInventoryType type{};
    /// Only for whoever reads the content.
    std::string name;
};

/// An item that the player must own, or own so many of.
struct NActivityRequiredInventoryItem : NActivityInventoryItem {
    enum class Mode { Default, Equals, GreaterThan, SmallerThan };

    static void Describe(Engine::Type<NActivityRequiredInventoryItem>& description);

    /// An item that the inventory lacks is logged, and is not met.
    bool IsMet() const;

    Mode mode = Mode::Default;
    int quantity = 1;
};

/// An item that showing the activity uses up: always one unit, whatever `quantity` says.
struct NActivityConsumableInventoryItem : NActivityInventoryItem {
    static void Describe(Engine::Type<NActivityConsumableInventoryItem>& description);

    int quantity = 0;
};

} // namespace Kestrune::NarrativeEngine
