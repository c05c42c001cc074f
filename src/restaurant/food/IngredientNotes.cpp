/*
 * Registers the columns of two kinds of row, and the two assets that each hold a list of one kind.
 * The quoted names are the content's keys: renaming a member leaves its key as it was, and
 * changing a key needs the same change in the content.
 */
#include "restaurant/food/IngredientNotes.h"

#include "engine/core/Type.h"

namespace Zandoro {

using namespace Engine;

// The columns go level by level, lvl0 to lvl4, so a further level needs a group of three here and
// three members in the header.
void Ingredients_InfoDefinition::Describe(Type<Ingredients_InfoDefinition>& type) {
    using Row = Ingredients_InfoDefinition;
    type.Field("ingredientName", &Row::ingredientName).Field("ratingRequired", &Row::ratingRequired);
    type.Field("cost_lvl0", &Row::cost_lvl0)
        .Field("refreshRate_lvl0", &Row::refreshRate_lvl0)
        .Field("uses_lvl0", &Row::uses_lvl0);
    type.Field("cost_lvl1", &Row::cost_lvl1)
        .Field("refreshRate_lvl1", &Row::refreshRate_lvl1)
        .Field("uses_lvl1", &Row::uses_lvl1);
    type.Field("cost_lvl2", &Row::cost_lvl2)
        .Field("refreshRate_lvl2", &Row::refreshRate_lvl2)
        .Field("uses_lvl2", &Row::uses_lvl2);
    type.Field("cost_lvl3", &Row::cost_lvl3)
        .Field("refreshRate_lvl3", &Row::refreshRate_lvl3)
        .Field("uses_lvl3", &Row::uses_lvl3);
    type.Field("cost_lvl4", &Row::cost_lvl4)
        .Field("refreshRate_lvl4", &Row::refreshRate_lvl4)
        .Field("uses_lvl4", &Row::uses_lvl4);
}

void Ingredients_Info::Describe(Type<Ingredients_Info>& type) {
    type.Field("ingredients_Info", &Ingredients_Info::ingredients_Info);
}

// Shares two columns with the larger row but is bound separately, so a rating changed in one table
// stays unchanged in the other.
void Ingredients_RatingRequiredDefinition::Describe(Type<Ingredients_RatingRequiredDefinition>& type) {
    type.Field("ingredientName", &Ingredients_RatingRequiredDefinition::ingredientName)
        .Field("ratingRequired", &Ingredients_RatingRequiredDefinition::ratingRequired);
}

void Ingredients_RatingRequired::Describe(Type<Ingredients_RatingRequired>& type) {
    type.Field("ingredients_RatingRequired", &Ingredients_RatingRequired::ingredients_RatingRequired);
}

} // namespace Zandoro
