/*
 * Checks that a sheet has a cell for each product of its stores at each level, and binds the
 * fields of the concrete sheets. They differ in the key of their table and in the cell type, while
 * all name their list of stores alike.
 */
#include "restaurant/food/LevelSheets.h"

#include "economy/trading/NStoreObject.h"
#include "engine/core/Type.h"

namespace Zandoro {

using namespace Engine;

template <class Cell>
void LevelSheet<Cell>::Validate(Problems& problems) const {
    for (const Ref<NStoreObject>& store : stores) {
        for (const Ref<ProductObject>& product : store->GetAllProducts()) {
            // The top level is included, so six columns are tested, level0 to level5.
            for (int level = 0; level <= topLevel; ++level) {
                if (!table.Has(product->descriptionKey, Column(level))) {
                    problems.Add(Origin(),
                                 fmt::format("there is no {} for \"{}\"", Column(level), product->descriptionKey));
                    // One problem per product is enough: a row that is missing altogether is
                    // reported for level0 only, not six times.
                    break;
                }
            }
        }
    }
}

// The header declares these two extern, so the code of Validate comes from here. A sheet with
// another cell type needs a line in both places.
template class LevelSheet<int>;
template class LevelSheet<float>;

void Recipes_rewards::Describe(Type<Recipes_rewards>& type) {
    type.Field("recipes_rewards", &Recipes_rewards::table).Field("stores", &Recipes_rewards::stores);
}

void Recipes_Costs::Describe(Type<Recipes_Costs>& type) {
    type.Field("recipes_Costs", &Recipes_Costs::table).Field("stores", &Recipes_Costs::stores);
}

void Ingredients_Uses::Describe(Type<Ingredients_Uses>& type) {
    type.Field("ingredients_Uses", &Ingredients_Uses::table).Field("stores", &Ingredients_Uses::stores);
}

void Ingredients_RefreshRate::Describe(Type<Ingredients_RefreshRate>& type) {
    type.Field("ingredients_RefreshRate", &Ingredients_RefreshRate::table)
        .Field("stores", &Ingredients_RefreshRate::stores);
}

void Ingredients_Costs::Describe(Type<Ingredients_Costs>& type) {
    type.Field("ingredients_Costs", &Ingredients_Costs::table).Field("stores", &Ingredients_Costs::stores);
}

} // namespace Zandoro
