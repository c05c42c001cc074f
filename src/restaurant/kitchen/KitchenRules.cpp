/*
 * Tests kitchen content against what the kitchen code relies on and adds a message to a `Problems`
 * list for each mismatch. `CheckMenuCanBeCooked` walks the menu and runs four independent tests on
 * each recipe: its room on the plate, its two picture templates, its bins, and whether an earlier
 * recipe would be recognised in its place. `CheckClipEvents` stands apart and compares an animator
 * with the names a component depends on. Neither keeps any state.
 */
#include "restaurant/kitchen/KitchenRules.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/GameIngredient.h"
#include "restaurant/kitchen/MoveOrderToBalloon.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/StackIngredients.h"
#include "restaurant/kitchen/UIOrder.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Counts by kind, because each kind has its own spots on the plate: three extras fail even if
// there is no side at all. An empty recipe fails too.
bool FitsOnPlate(const List<Ingredient>& ingredients) {
    const auto count = [&](IngredientType type) { return std::ranges::count(ingredients, type, &Ingredient::type); };
    return !ingredients.empty() &&
           std::ranges::count_if(ingredients, &Ingredient::IsBase) <= StackIngredients::maxBases &&
           count(IngredientType::Extra) <= StackIngredients::spotsPerKind &&
           count(IngredientType::Side) <= StackIngredients::spotsPerKind;
}

void CheckPictures(const Recipe& recipe, Problems& problems) {
    const auto order = Assets::Load<UIOrder>(recipe.OrderPath());
    // The order of the tests matters: a template that failed to load ends the condition before it
    // is dereferenced. `BaseFor` gives an empty reference when no ingredient of the recipe has a
    // sprite.
    if (!order || !order->BaseFor(recipe) || !order->CanList(recipe)) {
        problems.Add(recipe.Origin(), "the recipe needs an order template that pictures it and its ingredients");
    }
    const auto dish = Assets::Load<FinishedOrder>(recipe.FinishedOrderPath());
    if (!dish || !dish->BaseFor(recipe) || !dish->Owner().Get<MoveOrderToBalloon>()) {
        problems.Add(recipe.Origin(), "the recipe needs a dish template that pictures it and can fly");
    }
}

void CheckBins(const Recipe& recipe, const Object& kitchen, Problems& problems) {
    // Bins that are switched off count as well. An ingredient that a recipe lists twice and that
    // has no bin is reported twice.
    const auto bins = kitchen.FindAllInChildren<GameIngredient>(Include::Inactive);
    for (const Ingredient& needed : recipe.Ingredients()) {
        if (std::ranges::none_of(bins, [&](const auto& bin) { return bin->Contents() == needed; })) {
            problems.Add(recipe.Origin(), fmt::format("the kitchen has no bin of {}", needed.name));
        }
    }
}

// Finds the first recipe in menu order that this plate matches. If A and B match the same plate
// and A comes first, B is reported and A is not. The recipe must be on the menu and match its own
// ingredients, since the search result is dereferenced without a test for the end.
void CheckNotShadowed(const Ref<Recipe>& recipe, const RestaurantRecipes& menu, Problems& problems) {
    const auto first = std::ranges::find_if(menu.TotalRecipes(), [&](const Ref<Recipe>& other) {
        return RecipeValidation::Matches(recipe->Ingredients(), other->Ingredients());
    });
    if (*first != recipe) {
        problems.Add(recipe->Origin(), fmt::format("its plate would be taken for {}", (*first)->AssetName()));
    }
}

} // namespace

void CheckMenuCanBeCooked(const RestaurantRecipes& menu, const Object& kitchen, Problems& problems) {
    for (const Ref<Recipe>& recipe : menu.TotalRecipes()) {
        if (!FitsOnPlate(recipe->Ingredients())) {
            // The numbers are written out here, so they must change together with `maxBases` and
            // `spotsPerKind`.
            problems.Add(recipe->Origin(),
                         "a recipe needs an ingredient, and has at most 4 bases, 2 extras and 2 sides");
        }
        CheckPictures(*recipe, problems);
        CheckBins(*recipe, kitchen, problems);
        CheckNotShadowed(recipe, menu, problems);
    }
}

void CheckClipEvents(const Component& component, std::initializer_list<std::string_view> methods,
                     std::initializer_list<std::string_view> triggers, Problems& problems) {
    const Object& owner = component.Owner();
    const Ref<Animator> anim = owner.Get<Animator>();
    if (!anim) {
        problems.Add(component.Origin(), fmt::format("{} needs an animator", owner.Path()));
        // Without an animator there is nothing to ask, and the loops below would dereference an
        // empty reference.
        return;
    }
    for (const std::string_view method : methods) {
        if (!anim->Calls(method)) {
            problems.Add(component.Origin(), fmt::format("no clip of {} calls {}", owner.Path(), method));
        }
    }
    for (const std::string_view trigger : triggers) {
        if (!anim->HasParameter(trigger)) {
            problems.Add(component.Origin(),
                         fmt::format("the animator of {} has no trigger {}", owner.Path(), trigger));
        }
    }
}

} // namespace Zandoro
