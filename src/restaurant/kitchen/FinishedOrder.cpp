/*
 * Stores the recipe, gives each base renderer the same picture for it, and then calls SetExtras,
 * which takes no argument and so has to come after the recipe is stored.
 */
#include "restaurant/kitchen/FinishedOrder.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "restaurant/food/Recipe.h"

namespace Zandoro {

using namespace Engine;

void FinishedOrder::Describe(Type<FinishedOrder>& type) {
    type.Base<Order>().Field("baseSprites", &FinishedOrder::baseSprites);
}

void FinishedOrder::SetRecipe(const Ref<Recipe>& value) {
    recipe = value;
    for (const Ref<SpriteRenderer>& picture : baseSprites) {
        picture->SetSprite(BaseFor(*recipe));
    }
    SetExtras();
}

} // namespace Zandoro
