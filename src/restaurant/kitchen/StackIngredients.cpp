/*
 * Puts tapped ingredients on the plate and keeps the picture and the recorded order in step.
 * AddToStack picks a place by the kind of ingredient, and Place takes a piece from the pool,
 * records the ingredient in RecipeValidation and lets the sparkles show whether the plate now
 * makes a recipe. The counters decide both where the next piece goes and whether there is room, so
 * they must be reset together with the pieces, as ClearIngredients does.
 */
#include "restaurant/kitchen/StackIngredients.h"

#include "engine/core/Problems.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/GOPooler.h"
#include "restaurant/food/Ingredient.h"
#include "restaurant/kitchen/CookingParticles.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view piecesPool = "ingredients";
// Bases are numbered by the pieces already placed, plus one. A full plate holds four bases, two
// extras and two sides, so the last base gets at most 7 + 1 = 8 and stays below both of these.
// Raising maxBases or spotsPerKind means raising these too.
constexpr int extrasOrder = 10;
constexpr int sidesOrder = 9;

} // namespace

void StackIngredients::Describe(Type<StackIngredients>& type) {
    type.Field("restaurantData", &StackIngredients::restaurantData)
        .Field("mainSpawn", &StackIngredients::mainSpawn)
        .Field("baseHeight", &StackIngredients::baseHeight)
        .Field("extrasSpawns", &StackIngredients::extrasSpawns)
        .Field("sidesSpawns", &StackIngredients::sidesSpawns)
        .Field("recipeValidation", &StackIngredients::recipeValidation)
        .Field("tapsToFinish", &StackIngredients::tapsToFinish)
        .Field("cookingFX", &StackIngredients::cookingFX)
        .State("basesAdded", &StackIngredients::basesAdded)
        .State("stackedIngredients", &StackIngredients::stackedIngredients);
}

void StackIngredients::OnCreated() {
    tapsToFinish->OnOrderFinished.Add(this, &StackIngredients::ClearIngredients);
}

void StackIngredients::AddToStack(int index) {
    // Place sets this again only if a piece really went down, so a full plate leaves it false and
    // gets the other sound.
    created = false;
    const Ingredient& ingredient = restaurantData->Ingredients()[index];
    if (ingredient.IsBase()) {
        AddBase(ingredient);
    } else if (ingredient.type == IngredientType::Extra) {
        AddToSpot(ingredient, extrasSpawns, extrasAdded, extrasOrder);
    } else {
        AddToSpot(ingredient, sidesSpawns, sidesAdded, sidesOrder);
    }
    ToolAudioManager::PlayEffect(created ? "SFX_IngredientTap" : "SFX_NoIngredient");
}

void StackIngredients::AddBase(const Ingredient& ingredient) {
    if (basesAdded < maxBases) {
        // The count rises after it is used: with a height of 0.4 the first base lies at the spawn
        // itself and the third 0.8 above it.
        const Vec2 top = mainSpawn->Position() + Vec2(0, baseHeight * static_cast<float>(basesAdded++));
        Place(ingredient, mainSpawn, top, stackedIngredients.Count() + 1);
    }
}

// The counter is a reference to the caller's extrasAdded or sidesAdded. It indexes the spots
// directly, which is why Validate insists on exactly spotsPerKind of them.
void StackIngredients::AddToSpot(const Ingredient& ingredient, const Spots& spots, int& added, int sortingOrder) {
    if (added < spotsPerKind) {
        const Ref<Object>& spot = spots[added++];
        Place(ingredient, spot, spot->Position(), sortingOrder);
    }
}

void StackIngredients::Place(const Ingredient& ingredient, const Ref<Object>& spot, Vec2 position, int sortingOrder) {
    const Ref<Object> piece = GOPooler::Instance()->SpawnFromPool(piecesPool, position, spot);
    // A pooled piece can come back with the scale of its last use.
    piece->SetLocalScale(Vec2(1));
    SpriteRenderer& picture = *piece->FindInChildren<SpriteRenderer>();
    picture.SetSprite(ingredient.sprite);
    picture.SetSortingOrder(sortingOrder);
    created = true;
    stackedIngredients.push_back(piece);

    // The ingredient must be recorded before the check, which reads currentOrder. Any further
    // piece can also spoil a finished recipe, and then the sparkles go out.
    recipeValidation->currentOrder.push_back(ingredient);
    if (recipeValidation->RecipeIsValid()) {
        cookingFX->SetSparklesParticles();
    } else {
        cookingFX->ClearParticles();
    }
}

void StackIngredients::ClearIngredients() {
    for (const Ref<Object>& piece : std::exchange(stackedIngredients, {})) {
        piece->SetParent({});
        GOPooler::Instance()->ReturnToPool(piecesPool, piece);
    }
    basesAdded = extrasAdded = sidesAdded = 0;
    // Only the record of the pieces goes. The prepared recipe stays, since this also runs when a
    // dish is finished and that dish still needs it.
    recipeValidation->currentOrder.clear();
}

void StackIngredients::Validate(Problems& problems) const {
    if (extrasSpawns.Count() != spotsPerKind || sidesSpawns.Count() != spotsPerKind) {
        problems.Add(Origin(), "the plate needs two spots for extras and two for sides");
    }
}

} // namespace Zandoro
