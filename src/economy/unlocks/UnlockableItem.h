#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Inventory {
class InventoryItemBase;
class NStoreObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

enum class BfdType { Employee, Outfit, Ingredient, Furniture };

/// Something that a reward can unlock: the product of that name in that store.
struct UnlockableItem {
    static void Describe(Engine::Type<UnlockableItem>& type);
    /// The items behind the store's products of that name, in the store's order.
    static Engine::List<Engine::Ref<Kestrune::Inventory::InventoryItemBase>>
    Find(const Kestrune::Inventory::NStoreObject& store, std::string_view name);

    /// The text key of its product's name; empty when the catalogue gives none.
    std::string NameKey() const;

    std::string name;
    Engine::Ref<Engine::Sprite> sprite;
    BfdType type = BfdType::Employee;
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
};

} // namespace Zandoro
