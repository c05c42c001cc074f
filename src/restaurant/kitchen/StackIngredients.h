#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zandoro {

class CookingParticles;
class RecipeValidation;
class RestaurantIngredients;
class TapsToFinish;

struct Ingredient;

/// The plate. Bases stack upwards in its middle; extras and sides lie on spots of their own.
class StackIngredients final : public Engine::Component {
public:
    static constexpr int maxBases = 4;
    /// For extras, and as many for sides.
    static constexpr int spotsPerKind = 2;

    static void Describe(Engine::Type<StackIngredients>& type);

    /// Whether the last addition put a piece on the plate.
    bool Created() const { return created; }
    /// Whether there is a base or an extra; sides alone cannot be served or thrown away.
    bool HoldsFood() const { return basesAdded > 0 || extrasAdded > 0; }

    /// By its place in the restaurant's table. Refused when the plate has no room for its kind.
    void AddToStack(int index);
    void ClearIngredients();

    void Validate(Engine::Problems& problems) const override;

private:
    using Spots = Engine::List<Engine::Ref<Engine::Object>>;

    void OnCreated() override;

    void AddBase(const Ingredient& ingredient);
    void AddToSpot(const Ingredient& ingredient, const Spots& spots, int& added, int sortingOrder);
    void Place(const Ingredient& ingredient, const Engine::Ref<Engine::Object>& spot, Engine::Vec2 position,
               int sortingOrder);

    Engine::Ref<RestaurantIngredients> restaurantData;
    Engine::Ref<Engine::Object> mainSpawn;
    /// From one base to the next.
    float baseHeight = 0.4F;
    Spots extrasSpawns;
    Spots sidesSpawns;
    Engine::Ref<RecipeValidation> recipeValidation;
    Engine::Ref<TapsToFinish> tapsToFinish;
    Engine::Ref<CookingParticles> cookingFX;

    int basesAdded = 0;
    int extrasAdded = 0;
    int sidesAdded = 0;
    bool created = false;
    Engine::List<Engine::Ref<Engine::Object>> stackedIngredients;
};

} // namespace Zandoro
