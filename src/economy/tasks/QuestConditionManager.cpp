/*
 * Compares what the save already holds with what can still be gained by repairs, upgrades and
 * outfits. AvailableTasks passes a kind of task to its check, and the checks count the entries of
 * save collections, read through VariablesOf. The same counts give the totals for the badges.
 * Validate reports entries that would distort them.
 */
#include "economy/tasks/QuestConditionManager.h"

#include "economy/decoration/BrokenActivityController.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/screens/SkinData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveController.h"
#include "restaurant/staff/EmployeeData.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view fittings = "BrokenDecorations";
constexpr std::string_view wardrobes = EmployeeData::collection;
constexpr std::string_view ingredients = "Ingredients";
constexpr std::string_view ingredientLevels = "IngredientsLevelR1";
constexpr std::string_view recipes = "Recipes";
constexpr std::string_view recipeLevels = "RecipesLevelR1";

// A collection that the save does not have gives an empty list, so sums over it are 0.
QuestConditionManager::Variables VariablesOf(std::string_view collectionName) {
    const auto* collection = SaveManager::SaveScritableFile().Collections().GetCollection(collectionName);
    return collection ? collection->GetVariables() : QuestConditionManager::Variables();
}

// The cap applies to each value before adding: 5, 1 and 0 with a cap of 2 give 3. The default cap
// changes nothing.
int Sum(const QuestConditionManager::Variables& variables, int mostOfEach = std::numeric_limits<int>::max()) {
    int sum = 0;
    for (const VariableBase* variable : variables) {
        sum += std::min(variable->GetValue<int>(), mostOfEach);
    }
    return sum;
}

/// Without the employee's own outfit, which every record lists.
int OutfitsBought(const VariableBase& wardrobe) {
    // A record that cannot be read counts as no outfits, and an empty list is held at 0 instead of
    // -1.
    const std::optional<EmployeeData> record = Json::FromJson<EmployeeData>(wardrobe.Value());
    return record ? std::max(record->purchasedItems.Count() - 1, 0) : 0;
}

} // namespace

void QuestConditionManager::Describe(Type<QuestConditionManager>& type) {
    type.Field("ratings", &QuestConditionManager::ratings)
        .Field("characterSkinData", &QuestConditionManager::characterSkinData);
}

bool QuestConditionManager::AvailableTasks(Quest kind) const {
    if (kind == Quest::RepairDecoration) {
        return AvailableRepairedDecorations();
    }
    if (kind == Quest::IngredientUpgrade) {
        return AvailableItemUpgrade(0, VariablesOf(ingredients), VariablesOf(ingredientLevels));
    }
    if (kind == Quest::RecipeUpgrade) {
        return AvailableItemUpgrade(0, VariablesOf(recipes), VariablesOf(recipeLevels));
    }
    return kind == Quest::PurchaseOutfit && AvailableOutfits();
}

bool QuestConditionManager::AvailableRepairedDecorations() {
    // The signed size matters: an empty collection gives -1 and the answer false, where an
    // unsigned size would wrap to a huge number.
    return BrokenActivityController::RepairedDecorations() < std::ssize(VariablesOf(fittings)) - 1;
}

// Four owned items at three stars make a maximum of 12. Levels 3, 3, 2 and 5 are capped to 3, 3, 2
// and 3, so 11 are reached and an upgrade is left; uncapped they would add up to 13 and hide it.
bool QuestConditionManager::AvailableItemUpgrade(int ratingIndex, const Variables& items,
                                                 const Variables& levels) const {
    const int stars = ratings[ratingIndex].Value();
    const int maximum = Sum(items) * stars;
    // The side dishes start at the top level, which must not hide what the others lack.
    const int reached = Sum(levels, stars);
    if (reached < maximum) {
        Log::Info("{} - Condition:: accumulatedProgression:: {} < {} ::maximumCurrentProgresion", Owner().Name(),
                  reached, maximum);
    }
    return reached < maximum;
}

bool QuestConditionManager::AvailableOutfits() const {
    return std::ranges::any_of(characterSkinData, [](const auto& data) { return CheckCharacterSkinData(*data); });
}

namespace {

/// Beside the outfit that each hired employee starts in.
int OutfitsUnlocked(const SkinData& data) {
    std::ptrdiff_t unlocked = 0;
    for (const SkinJsonClass& employee : data.skinData) {
        // The first outfit tells whether the employee is hired, so each employee needs at least
        // one. Without it unlocked, the others do not count.
        if (employee.skin.front().IsUnlocked()) {
            // The first outfit is among those counted, so the result is never below 0: three
            // unlocked outfits add 2.
            unlocked += std::ranges::count_if(employee.skin, &SkinSprites::IsUnlocked) - 1;
        }
    }
    return static_cast<int>(unlocked);
}

} // namespace

int QuestConditionManager::OutfitsOffered() const {
    int offered = 0;
    for (const Ref<SkinData>& data : characterSkinData) {
        offered += OutfitsUnlocked(*data);
    }
    return offered;
}

// Levels already bought are not taken off, so an upgrade leaves the total as it was: four
// ingredients at three stars give 12 before and after.
int QuestConditionManager::IngredientLevelsOpen() const {
    return Sum(VariablesOf(ingredients)) * ratings[0].Value();
}

int QuestConditionManager::RecipeLevelsOpen() const {
    return Sum(VariablesOf(recipes)) * ratings[0].Value();
}

// Both sides leave out the starting outfit. Two hired employees with 3 and 2 outfits unlocked
// offer 3; if their records list 2 and 1, one is bought and the answer is true.
bool QuestConditionManager::CheckCharacterSkinData(const SkinData& data) {
    const int unlocked = OutfitsUnlocked(data);
    int bought = 0;
    for (const VariableBase* wardrobe : VariablesOf(wardrobes)) {
        bought += OutfitsBought(*wardrobe);
    }
    return bought < unlocked;
}

void QuestConditionManager::Validate(Problems& problems) const {
    if (ratings.empty()) {
        problems.Add(Origin(), "the first restaurant's rating is missing");
    }
    ValidateUpgrades(ingredients, ingredientLevels, problems);
    ValidateUpgrades(recipes, recipeLevels, problems);
    for (const std::string_view records : {fittings, wardrobes}) {
        for (const VariableBase* variable : VariablesOf(records)) {
            if (variable->IdType() != TypeData::String) {
                problems.Add(Origin(), fmt::format("{} would be counted as a record", variable->FullPath()));
            }
        }
    }
}

void QuestConditionManager::ValidateUpgrades(std::string_view items, std::string_view levels,
                                             Problems& problems) const {
    for (const VariableBase* variable : VariablesOf(items)) {
        if (!Kestrune::Inventory::InventoriesRecord::GetItemFromGUID(variable->IdVariable())) {
            problems.Add(Origin(), fmt::format("{} would be counted as an item", variable->FullPath()));
        }
    }
    // The maximum comes from the items and the progress from the levels, so a stray level entry
    // would raise the progress and could hide an upgrade that is still open.
    if (VariablesOf(items).size() != VariablesOf(levels).size()) {
        problems.Add(Origin(), fmt::format("{} must hold one level for each of {}, and nothing else", levels, items));
    }
}

} // namespace Zandoro
