#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class IngredientsManager;
class Recipe;
class Recipes_rewards;
class RestaurantRecipes;

/// Knows which dishes the current restaurant can serve, those whose ingredients are all owned, and what they pay.
class RecipeManager final : public Engine::Component {
public:
    using Recipes = Engine::List<Engine::Ref<Recipe>>;

    static void Describe(Engine::Type<RecipeManager>& type);

    const Recipes& TutorialRecipes() const { return tutorialRecipes; }
    const Engine::Ref<Recipes_rewards>& RecipesRewards() const { return recipesRewards; }
    const Engine::Ref<RestaurantRecipes>& CurrentRecipes() const { return currentRecipes; }
    /// In the menu's order. The same list for the manager's whole life.
    const Recipes& PossibleRecipes() const { return possibleRecipes; }

    void GetAllRestaurantRecipes();
    /// Works the list out again, as after an ingredient was unlocked.
    void GetPossibleRecipes();
    /// The coins that a main dish pays at its level; 0, with an error in the log, when the tables lack it.
    int RewardFor(const Recipe& recipe) const;

    void Validate(Engine::Problems& problems) const override;

private:
    void ValidateMenu(int restaurant, Engine::Problems& problems) const;

    Recipes tutorialRecipes;
    /// By restaurant, from the first.
    Engine::List<Engine::Ref<RestaurantRecipes>> restaurantRecipes;
    Engine::Ref<Recipes_rewards> recipesRewards;
    Engine::Ref<IngredientsManager> ingredientsManager;

    Engine::Ref<RestaurantRecipes> currentRecipes;
    Recipes possibleRecipes;
};

} // namespace Zandoro
