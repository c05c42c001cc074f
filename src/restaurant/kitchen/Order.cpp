/*
 * Matches a recipe's ingredients by name against two lists set in the template: one gives the
 * sprite, the other the objects to show beside it.
 */
#include "restaurant/kitchen/Order.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "restaurant/food/Recipe.h"

namespace Zandoro {

using namespace Engine;

void Order::Base::Describe(Type<Base>& type) {
    type.Field("name", &Base::name).Field("sprite", &Base::sprite);
}

void Order::Extra::Describe(Type<Extra>& type) {
    type.Field("name", &Extra::name).Field("go", &Extra::go);
}

void Order::Describe(Type<Order>& type) {
    type.Field("bases", &Order::bases).Field("extras", &Order::extras).State("recipe", &Order::recipe);
}

Ref<Sprite> Order::BaseFor(const Recipe& dish) const {
    Ref<Sprite> chosen;
    // There is no early exit, so a later match replaces an earlier one: if the first and third
    // ingredients have sprites, the third's is used.
    for (const Ingredient& ingredient : dish.Ingredients()) {
        if (const auto base = std::ranges::find(bases, ingredient.name, &Base::name); base != bases.end()) {
            chosen = base->sprite;
        }
    }
    return chosen;
}

// Needs `recipe` to be set. It switches objects on but never off, so garnishes must start inactive
// in the template.
void Order::SetExtras() const {
    const List<Ingredient>& ingredients = recipe->Ingredients();
    for (const Extra& extra : extras) {
        if (std::ranges::find(ingredients, extra.name, &Ingredient::name) != ingredients.end()) {
            extra.go->SetActive(true);
        }
    }
}

} // namespace Zandoro
