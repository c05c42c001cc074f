/*
 * Describes the rating tables to the engine and checks them as assets. Validate reports what it
 * finds to the problem list and carries on, so one run shows the faults of every tier.
 */
#include "restaurant/rating/RestaurantRating.h"

#include "economy/trading/NStoreObject.h"
#include "engine/assets/Checks.h"
#include "narrative/data/NActivityDatabase.h"

#include <set>

namespace Zandoro {

using namespace Engine;

namespace {

// The product is matched by its exact name. An item without a store counts as not sold, and so is
// reported.
bool Sells(const UnlockableItem& item) {
    return item.store && std::ranges::any_of(item.store->GetAllProducts(),
                                             [&](const auto& product) { return product->name() == item.name; });
}

} // namespace

void UnlockableCustomer::Describe(Type<UnlockableCustomer>& type) {
    type.Field("customerVariable", &UnlockableCustomer::customerVariable)
        .Field("activityID", &UnlockableCustomer::activityID)
        .Field("pointsNeededToUnlock", &UnlockableCustomer::pointsNeededToUnlock);
}

void UnlockableIngredient::Describe(Type<UnlockableIngredient>& type) {
    type.Field("info", &UnlockableIngredient::info)
        .Field("pointsNeededToUnlock", &UnlockableIngredient::pointsNeededToUnlock);
}

void Rating::Describe(Type<Rating>& type) {
    type.Field("pointsNeeded", &Rating::pointsNeeded)
        .Field("customersInThisTier", &Rating::customersInThisTier)
        .Field("ingredientsInThisTier", &Rating::ingredientsInThisTier);
}

void RestaurantRating::Describe(Type<RestaurantRating>& type) {
    type.Field("restaurantScene", &RestaurantRating::restaurantScene).Field("ratings", &RestaurantRating::ratings);
}

void RestaurantRating::Validate(Problems& problems) const {
    // Tiers are indexed by the rating, from 0 to 4 while a star is still to come, so a shorter
    // list would be read past its end.
    if (ratings.Count() != topRating) {
        problems.Add(Origin(), fmt::format("a restaurant has {} tiers, not {}", topRating, ratings.Count()));
    }
    // Shared by all tiers, so that an activity listed in two different tiers is found as well.
    std::set<int> activities;
    for (const Rating& tier : ratings) {
        // The rating bar divides by this number.
        if (tier.pointsNeeded <= 0) {
            problems.Add(Origin(), "a tier must need some points");
        }
        for (const UnlockableCustomer& customer : tier.customersInThisTier) {
            // The insertion fails for an id that is already in the set, and the database is then
            // not asked. With activity 7 in tiers 0 and 2, the entry in tier 2 is the one reported
            // as a repeat.
            if (!activities.insert(customer.activityID).second ||
                !NActivityDatabase::GetActivityById(customer.activityID)) {
                problems.Add(Origin(), fmt::format("the activity {} is unknown or listed twice", customer.activityID));
            }
        }
        for (const UnlockableIngredient& ingredient : tier.ingredientsInThisTier) {
            if (!Sells(ingredient.info)) {
                problems.Add(Origin(), fmt::format("the store of \"{}\" does not sell it", ingredient.info.name));
            }
        }
    }
}

} // namespace Zandoro
