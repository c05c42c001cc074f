/*
 * Binds ingredients and a restaurant's table of them to their content fields, and finds an
 * ingredient by its name.
 */
#include "restaurant/food/Ingredient.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

namespace Zandoro {

using namespace Engine;

void Ingredient::Describe(Type<Ingredient>& type) {
    type.Field("name", &Ingredient::name)
        .Field("sprite", &Ingredient::sprite)
        .Field("inventoryID", &Ingredient::inventoryID)
        .Field("type", &Ingredient::type)
        .Field("multiType", &Ingredient::multiType)
        .Field("multiIdx", &Ingredient::multiIdx);
}

void RestaurantIngredients::Describe(Type<RestaurantIngredients>& type) {
    type.Field("multiTypes", &RestaurantIngredients::multiTypes)
        .Field("ingredients", &RestaurantIngredients::ingredients);
}

// Scans from the front for an exact match, case included, so the first of two equal names wins.
// The result points into the table's own list and must not outlive it.
const Ingredient* RestaurantIngredients::Find(std::string_view name) const {
    const auto found = std::ranges::find(ingredients, name, &Ingredient::name);
    return found == ingredients.end() ? nullptr : &*found;
}

} // namespace Zandoro
