#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

enum class BfdType { Employee, Outfit, Ingredient, Furniture };

/// Something that a reward can unlock: the product of that name in that store.
struct UnlockableItem {
    static void Describe(Engine::Type<UnlockableItem>& type);

    std::string name;
    Engine::Ref<Engine::Sprite> sprite;
    BfdType type = BfdType::Employee;
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
};

} // namespace Zandoro
