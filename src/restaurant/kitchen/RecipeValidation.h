#pragma once

#include "engine/scene/Component.h"
#include "restaurant/food/Ingredient.h"

namespace Zandoro {

class KitchenManager;
class Recipe;

/// Tells which recipe the plate makes: the first possible one with the same bases in the same order, and its extras
/// and sides in any.
class RecipeValidation final : public Engine::Component {
public:
    using Ingredients = Engine::List<Ingredient>;

    static void Describe(Engine::Type<RecipeValidation>& type);

    static bool Matches(const Ingredients& plate, const Ingredients& recipe);
    /// Base and Multi count as one type, and so do Extra and Side.
    static Ingredients GetRecipeIngredientsOfType(const Ingredients& ingredients, IngredientType type);

    /// What the last look at the plate found. It outlasts the pieces, until the dish is served or thrown away.
    const Engine::Ref<Recipe>& PreparedRecipe() const { return preparedRecipe; }
    bool RecipeIsValid();
    void ClearPreparedOrder();

    /// What is on the plate, in placing order.
    Ingredients currentOrder;

private:
    void OnCreated() override;

    Engine::Ref<KitchenManager> kitchenManager;

    Engine::Ref<Recipe> preparedRecipe;
};

} // namespace Zandoro
