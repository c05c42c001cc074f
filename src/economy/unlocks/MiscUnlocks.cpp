/*
 * Tracks which outfits, furniture and ingredients of the current restaurant can still be given to
 * the player. Candidates are gathered when the scene is ready and when an employee's items are
 * added, then filtered against the persistent variables, where 0 means not yet unlocked.
 * GiveRandomUnlockable and GiveIngredient take a candidate from its list and pass it to Give,
 * which sets the variables and prepares the announcement. The variables decide what is owned; the
 * candidate lists are only a working copy that WithoutOwned brings up to date.
 */
#include "economy/unlocks/MiscUnlocks.h"

#include "economy/trading/NStoreObject.h"
#include "economy/unlocks/RestaurantUnlockables.h"
#include "economy/unlocks/UnlockBFD.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/overlays/BFDsManager.h"
#include "shell/hud/MainHudAlertsController.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void MiscUnlocks::Describe(Type<MiscUnlocks>& type) {
    type.Field("unlockables", &MiscUnlocks::unlockables)
        .Field("canUnlockIngredient", &MiscUnlocks::canUnlockIngredient)
        .State("possibleOutfits", &MiscUnlocks::possibleOutfits)
        .State("possibleFurniture", &MiscUnlocks::possibleFurniture)
        .State("possibleIngredients", &MiscUnlocks::possibleIngredients);
}

void MiscUnlocks::OnCreated() {
    NSceneManager::OnSceneIsReady().Add(this, &MiscUnlocks::GetCurrentUnlockablesData);
}

void MiscUnlocks::OnStarted() {
    // AddUnlockablesToList appends without looking for duplicates, so the data is not gathered
    // again if the scene event came first.
    if (!currentUnlockables) {
        GetCurrentUnlockablesData();
    }
}

// The result is null for other types, so callers check either the type beforehand or the pointer
// afterwards.
MiscUnlocks::Items* MiscUnlocks::Candidates(BfdType type) {
    switch (type) {
    case BfdType::Outfit:
        return &possibleOutfits;
    case BfdType::Furniture:
        return &possibleFurniture;
    case BfdType::Ingredient:
        return &possibleIngredients;
    default:
        return nullptr;
    }
}

// Erases from the list it is given and returns that same list. An item without a variable reads as
// -1 and is dropped too, so it can never be picked.
const MiscUnlocks::Items& MiscUnlocks::WithoutOwned(Items& candidates) const {
    std::erase_if(candidates,
                  [this](const UnlockableItem& item) { return GetItemVariableValue(item.store, item.name) != 0; });
    return candidates;
}

int MiscUnlocks::GetItemsCount(BfdType type) {
    // Ingredients count as 0 here even while some are left; GiveIngredient keeps track of those.
    return type == BfdType::Furniture || type == BfdType::Outfit ? WithoutOwned(*Candidates(type)).Count() : 0;
}

bool MiscUnlocks::GiveRandomUnlockable(BfdType type) {
    if (type != BfdType::Furniture && type != BfdType::Outfit) {
        LogInvalidType();
        return false;
    }
    Items& candidates = *Candidates(type);
    // Filtering first matters twice: the item may have been unlocked by other means since it was
    // listed, and the random pick needs a list that is not empty.
    if (WithoutOwned(candidates).empty()) {
        return false;
    }
    Give(candidates.Take(Random::Range(0, candidates.Count())), type);
    // Giving has just set variables to 1, so a remaining candidate that shares one of them is
    // dropped here.
    WithoutOwned(candidates);
    return true;
}

bool MiscUnlocks::GiveIngredient() {
    if (PossibleIngredients().empty()) {
        Log::Info("{}: No ingredients left to unlock", Owner().Name());
        return false;
    }
    // Ingredients are given in the order of their list, not at random.
    Give(possibleIngredients.Take(0), BfdType::Ingredient);
    // Give has to come first, since it sets the variable that marks the ingredient as unlocked.
    ZDGameManager::OrdersManager()->Ingredients()->GetUnlockedIngredients();
    ZDGameManager::OrdersManager()->Recipes()->GetPossibleRecipes();
    ZDGameManager::MainHud()->Alerts()->ToggleAlert(MainHudAlertsController::AlertType::Ingredient, true);
    // Asked again after the gift, so that the last ingredient switches further unlocking off at
    // once.
    if (PossibleIngredients().empty()) {
        SetCanUnlockIngredient(false);
    }
    return true;
}

void MiscUnlocks::Give(const UnlockableItem& item, BfdType type) {
    UnlockItem(item.store, item.name);
    // A new ingredient is one picture among many in the kitchen: the player needs to know which.
    ZDGameManager::BFDs()->UnlockBfd()->SetBfd(type, item.sprite,
                                               type == BfdType::Ingredient ? item.NameKey() : std::string());
}

void MiscUnlocks::UnlockItem(const Store& store, const std::string& itemName) {
    // One name can stand for several inventory items, and all of them are set.
    for (const Ref<InventoryItemBase>& item : UnlockableItem::Find(*store, itemName)) {
        SaveManager::SetPersistentVariable(EnumName(item->Type()), item->GetVariableCompositeName(), 1);
    }
}

MiscUnlocks::VariableProperties MiscUnlocks::GetVariableProperties(const Store& store, const std::string& itemName) {
    const auto found = UnlockableItem::Find(*store, itemName);
    if (found.empty()) {
        return {};
    }
    // Of several items, the last speaks for the whole name; UnlockItem sets them all to 1, so it
    // shows the unlocking as well. Without a match both strings are empty, which callers detect by
    // the variable.
    return {std::string(EnumName(found.back()->Type())), found.back()->GetVariableCompositeName()};
}

int MiscUnlocks::GetItemVariableValue(const Store& store, const std::string& itemName) const {
    const auto [collection, variable] = GetVariableProperties(store, itemName);
    if (variable.empty()) {
        Log::Info("{}: Not a valid variable", Owner().Name());
        // Being neither 0 nor positive, -1 counts as unavailable in the tests for 0, while
        // AddEmployeeItemsToList, which tests for more than 0, lets it through to its own check.
        return -1;
    }
    return SaveManager::GetPersistentVariable<int>(collection, variable);
}

void MiscUnlocks::AddUnlockablesToList(const Items& items) {
    for (const UnlockableItem& item : items) {
        if (GetItemVariableValue(item.store, item.name) != 0) {
            continue;
        }
        if (Items* candidates = Candidates(item.type)) {
            candidates->push_back(item);
        } else {
            LogInvalidType();
        }
    }
}

void MiscUnlocks::GetCurrentUnlockablesData() {
    for (const Ref<RestaurantUnlockables>& restaurant : unlockables) {
        if (restaurant->RestaurantScene() == NSceneManager::LastLoadedSceneId()) {
            // There is no early exit, so the last entry with a matching scene is the one used.
            currentUnlockables = restaurant;
        }
    }
    if (currentUnlockables) {
        AddUnlockablesToList(currentUnlockables->Items());
    }
}

void MiscUnlocks::AddEmployeeItemsToList(const std::string& employeeName) {
    if (!currentUnlockables) {
        GetCurrentUnlockablesData();
    }
    // In scene 3 an employee named Mia gives "3_Mia", which may stand anywhere in the item's name.
    const std::string owner = fmt::format("{}_{}", NSceneManager::LastLoadedSceneId(), employeeName);
    for (const UnlockableItem& item : currentUnlockables->Items()) {
        if (item.name.find(owner) == std::string::npos || GetItemVariableValue(item.store, item.name) > 0) {
            continue;
        }
        // Items without a variable got past the test above as -1 and are left out here.
        if (const auto [collection, variable] = GetVariableProperties(item.store, item.name); !variable.empty()) {
            // WithoutOwned keeps only items whose variable reads 0, so it is written before the
            // item becomes a candidate. The item joins the outfits whatever its own type says.
            SaveManager::SetPersistentVariable(collection, variable, 0);
            possibleOutfits.push_back(item);
        }
    }
}

void MiscUnlocks::LogInvalidType() const {
    Log::Info("{}: Not a Valid Unlockable Type", Owner().Name());
}

} // namespace Zandoro
