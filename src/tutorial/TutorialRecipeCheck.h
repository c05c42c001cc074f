#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class Recipe;
class RestaurantIngredients;
class StackIngredients;

/// Stands between the bins and the plate during the cooking lesson, and lets only the next ingredient of the lesson's
/// current recipe through.
class TutorialRecipeCheck final : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialRecipeCheck>& type);

    /// By its place in the restaurant's table. Tells whether it went on the plate.
    bool CheckIngredient(int index);
    /// The dish is cooked: on to the next recipe.
    void SetAfterFinished();

private:
    void OnStarted() override { SetRecipe(); }

    void SetRecipe();

    Engine::Ref<RestaurantIngredients> data;
    Engine::Ref<StackIngredients> stackIngredients;

    int addedIngs = 0;
    int recipeIdx = 0;
    Engine::Ref<Recipe> currentRecipe;
};

} // namespace Zandoro
