/*
 * Gives each dish on the belt the sprite of a random recipe from the possible ones, once, at the
 * start.
 */
#include "restaurant/tables/BeltFood.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/OrdersManager.h"

namespace Zandoro {

using namespace Engine;

void BeltFood::Describe(Type<BeltFood>& type) {
    type.Field("dishes", &BeltFood::dishes);
}

void BeltFood::OnStarted() {
    const RecipeManager::Recipes& possible = ZDGameManager::OrdersManager()->Recipes()->PossibleRecipes();
    for (const Ref<SpriteRenderer>& dish : dishes) {
        // The picks are independent, so two dishes may show the same recipe. Recipes that become
        // possible later do not change a belt already laid.
        dish->SetSprite(Random::Pick(possible)->RecipeSprite());
    }
}

} // namespace Zandoro
