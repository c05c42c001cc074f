#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

struct UnlockableCustomer {
    static void Describe(Engine::Type<UnlockableCustomer>& type);

    /// 0 locked, 1 unlocked, 2 introduced.
    PersistentVariable<int> customerVariable;
    int activityID = 0;
    /// Within its tier.
    int pointsNeededToUnlock = 0;
};

struct UnlockableIngredient {
    static void Describe(Engine::Type<UnlockableIngredient>& type);

    UnlockableItem info;
    int pointsNeededToUnlock = 0;
};

/// One tier: the way from one star to the next, and who and what is met along it.
struct Rating {
    static void Describe(Engine::Type<Rating>& type);

    int pointsNeeded = 0;
    Engine::List<UnlockableCustomer> customersInThisTier;
    Engine::List<UnlockableIngredient> ingredientsInThisTier;
};

/// The tiers of one restaurant, by the number of stars that it has.
class RestaurantRating final : public Engine::Asset {
public:
    static constexpr int topRating = 5;

    static void Describe(Engine::Type<RestaurantRating>& type);
    void Validate(Engine::Problems& problems) const override;

    int restaurantScene = 0;
    Engine::List<Rating> ratings;
};

} // namespace Zandoro
