#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

class RestaurantUnlockables;

/// The outfits, furniture and ingredients that rewards can still unlock, and the giving of them. To unlock something is
/// to set its count to 1: it can then be bought, or cooked with.
class MiscUnlocks final : public Engine::Component {
public:
    using Items = Engine::List<UnlockableItem>;
    using Store = Engine::Ref<Kestrune::Inventory::NStoreObject>;

    /// Where an item's count is saved.
    struct VariableProperties {
        std::string collection;
        std::string variable;
    };

    static void Describe(Engine::Type<MiscUnlocks>& type);

    // None holds what the player owns, however they came by it. An item that is listed twice is twice as likely.
    const Items& PossibleOutfits() { return WithoutOwned(possibleOutfits); }
    const Items& PossibleFurniture() { return WithoutOwned(possibleFurniture); }
    const Items& PossibleIngredients() { return WithoutOwned(possibleIngredients); }
    /// Of furniture or outfits; 0 for any other type.
    int GetItemsCount(BfdType type);

    bool CanUnlockIngredient() const { return canUnlockIngredient.Value(); }
    void SetCanUnlockIngredient(bool value) { canUnlockIngredient.SetValue(value); }

    // Each tells whether there was something to give, and so whether the overlay is up.
    bool GiveRandomUnlockable(BfdType type);
    bool GiveIngredient();
    /// Without the overlay.
    static void UnlockItem(const Store& store, const std::string& itemName);

    /// Both are empty when the store has no such product.
    static VariableProperties GetVariableProperties(const Store& store, const std::string& itemName);
    /// How many the player has of the store's product of that name; -1 when it has no such product.
    int GetItemVariableValue(const Store& store, const std::string& itemName) const;

    /// Those that are neither owned nor unknown to their store.
    void AddUnlockablesToList(const Items& items);
    /// Adds the items of the restaurant on stage.
    void GetCurrentUnlockablesData();
    /// Adds the locked outfits of a hired employee, who is named by kind.
    void AddEmployeeItemsToList(const std::string& employeeName);
    void ClearIngredientsList() { possibleIngredients.clear(); }

private:
    void OnCreated() override;
    void OnStarted() override;

    /// Null for a type that no reward unlocks.
    Items* Candidates(BfdType type);
    const Items& WithoutOwned(Items& candidates) const;
    static void Give(const UnlockableItem& item, BfdType type);
    void LogInvalidType() const;

    Engine::List<Engine::Ref<RestaurantUnlockables>> unlockables;
    PersistentVariable<bool> canUnlockIngredient;

    Engine::Ref<RestaurantUnlockables> currentUnlockables;
    Items possibleOutfits;
    Items possibleFurniture;
    Items possibleIngredients;
};

} // namespace Zandoro
