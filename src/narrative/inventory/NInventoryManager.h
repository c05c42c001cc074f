#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/scene/Component.h"

namespace Kestrune::Inventory {
class InventoryRecordBase;
}

namespace Kestrune::NarrativeEngine {

class NInventoryControllerBase;

/// The narrative engine's way to the player's belongings, and the keeper of a scene's own small inventories.
class NInventoryManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<NInventoryManager>& type);

    /// The economy's record of that kind, which is what activities' conditions read; empty when there is none.
    static Engine::Ref<Inventory::InventoryRecordBase> GetInventoryFromType(eInventoryType kind);
    /// The first of its own inventories of that kind.
    Engine::Ref<NInventoryControllerBase> GetInventory(eInventoryType kind) const;

private:
    Engine::List<Engine::Ref<NInventoryControllerBase>> inventories;
};

} // namespace Kestrune::NarrativeEngine
