#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The outfits, furniture and ingredients that rewards can still unlock.
class MiscUnlocks final : public Engine::Component {
public:
    using Items = Engine::List<UnlockableItem>;

    static void Describe(Engine::Type<MiscUnlocks>& /*type*/) {}

    const Items& PossibleOutfits() const { return possibleOutfits; }
    const Items& PossibleFurniture() const { return possibleFurniture; }
    const Items& PossibleIngredients() const { return possibleIngredients; }

    /// Those that are neither owned nor unknown to their store.
    void AddUnlockablesToList(const Items& items);
    void ClearIngredientsList() { possibleIngredients.clear(); }
    /// How many the player has of the store's product of that name; -1 when it has no such product.
    int GetItemVariableValue(const Engine::Ref<Kestrune::Inventory::NStoreObject>& store,
                             const std::string& itemName) const;

private:
    Items possibleOutfits;
    Items possibleFurniture;
    Items possibleIngredients;
};

} // namespace Zandoro
