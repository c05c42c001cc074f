/*
 * Turns money spent into rating points and points into stars, and opens ingredients and customers
 * as they are reached. Rating and points are saved per restaurant, and nearly everything else is
 * worked out from them through IsAvailable. AddToCurrentRatingPoints either shows the gain or
 * hands over to UpgradeCurrentRating, and both end in ApplyCurrentTier, which refills the
 * ingredient list and sorts the customers. When a restaurant starts, customers beyond the saved
 * progress are locked again before the others are queued.
 */
#include "restaurant/rating/RatingManager.h"

#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/UnlockableCustomerController.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/RatingBFD.h"
#include "restaurant/rating/RatingUI.h"
#include "services/KeysFile.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudAlertsController.h"
#include "shell/hud/MainHudController.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace Zandoro {

using namespace Engine;

namespace {

using Customer = UnlockableCustomerController;

constexpr std::string_view collection = "Ratings";
constexpr double pricePerPoint = 100;

Ref<NActivityController> OnStage(const UnlockableCustomer& customer) {
    return NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(customer.activityID);
}

/// Unlocks the customer if that is still to do, and puts it on stage if it is not there.
void Unlock(const UnlockableCustomer& customer) {
    // Only a customer that is exactly locked is changed, so one that is further along keeps its
    // state.
    if (customer.customerVariable.Value() == Customer::locked) {
        customer.customerVariable.SetValue(Customer::unlocked);
    }
    if (!OnStage(customer)) {
        NSceneManager::CurrentScene()->LoadAcitivitiesWithoutTransition({customer.activityID});
    }
}

/// Keeps the customer out of sight until a wave brings it in, unless one already has.
void SetToAppear(const UnlockableCustomer& customer) {
    const Ref<NActivityController> activity = OnStage(customer);
    const Ref<CustomerManager> customers = ZDGameManager::CustomerManager();
    const Ref<CustomerController> controller = activity ? activity->Owner().Get<CustomerController>() : nullptr;
    // A customer without a controller on stage is not queued, and one already in the scene is
    // neither queued nor hidden.
    if (controller && !customers->totalCustomersInScene.Contains(controller)) {
        customers->customersSetToAppear.push_back(controller);
        controller->Owner().SetActive(false);
    }
}

} // namespace

void RatingManager::Describe(Type<RatingManager>& type) {
    type.Field("ratingObjects", &RatingManager::ratingObjects)
        .Field("canUnlockIngredient", &RatingManager::canUnlockIngredient)
        .Field("mainRatingUI", &RatingManager::mainRatingUI)
        .Method("AddPurchase", &RatingManager::AddPurchase);
}

std::string RatingManager::GetRatingVariable() {
    // The scene id is part of the key, so each restaurant keeps its own rating: scene 2 uses
    // R2_Rating and R2_CurrentPoints.
    return fmt::format("R{}_Rating", NSceneManager::LastLoadedSceneId());
}

std::string RatingManager::GetPointsVariable() {
    return fmt::format("R{}_CurrentPoints", NSceneManager::LastLoadedSceneId());
}

int RatingManager::GetPointsToAdd(int itemCost) {
    // Halves go to the even neighbour.
    return std::max(1, static_cast<int>(std::nearbyint(itemCost / pricePerPoint)));
}

int RatingManager::Rating() const {
    // A saved value outside the range is read as the nearest end, so callers can count on 0 to
    // topRating.
    return std::clamp(SaveManager::GetPersistentVariable<int>(collection, GetRatingVariable()), 0,
                      RestaurantRating::topRating);
}

void RatingManager::SetRating(int value) {
    SaveManager::SetPersistentVariable(collection, GetRatingVariable(), value);
}

int RatingManager::CurrentPoints() const {
    return SaveManager::GetPersistentVariable<int>(collection, GetPointsVariable());
}

void RatingManager::SetCurrentPoints(int value) {
    SaveManager::SetPersistentVariable(collection, GetPointsVariable(), value);
}

void RatingManager::OnCreated() {
    // Both run again for each scene that becomes ready, as the table and the ingredients depend on
    // the restaurant.
    NSceneManager::OnSceneIsReady().Add(this, &RatingManager::GetCurrentRatingData);
    NSceneManager::OnSceneIsReady().Add(this, &RatingManager::FillIngredientsList);
}

void RatingManager::OnActivated() {
    // Makes up for whatever has not been done by the time of activation; what is already in place
    // is left alone.
    if (!currentRatingData) {
        GetCurrentRatingData();
    }
    if (!ingredientsAdded) {
        FillIngredientsList();
    }
}

void RatingManager::OnStarted() {
    // Locking comes first, so that the sort that follows queues customers against a state that
    // agrees with the saved progress.
    ResetCustomersThatShouldBeLocked();
    SortCustomersAppearanceByRating(true);
}

void RatingManager::GetCurrentRatingData() {
    for (const Ref<RestaurantRating>& table : ratingObjects) {
        // If no table matches the scene, the current one stays as it was.
        if (table->restaurantScene == NSceneManager::LastLoadedSceneId()) {
            currentRatingData = table;
            return;
        }
    }
}

void RatingManager::AddToCurrentRatingPoints(const Ref<RatingUI>& ratingUI, int itemCost) {
    if (HasTopRating()) {
        return;
    }
    // Kept from before the purchase, because ShowGain needs the old value after the new one has
    // been saved.
    const int before = CurrentPoints();
    SetCurrentPoints(before + GetPointsToAdd(itemCost));
    // Reaching the exact number is enough. The upgrade then does its own display and tier work,
    // hence the return.
    if (CurrentPoints() >= PointsNeeded()) {
        UpgradeCurrentRating(ratingUI);
        return;
    }
    ratingUI->ShowGain(before);
    CatchUpMainWidget(ratingUI);
    ToolAudioManager::PlayEffect("SFX_StarSplashA");
    ApplyCurrentTier();
}

void RatingManager::UpgradeCurrentRating(const Ref<RatingUI>& ratingUI) {
    if (HasTopRating()) {
        return;
    }
    // Points start again from 0 and any surplus is dropped: with 100 needed, 90 points and a gain
    // of 25 leave 0, not 15. The new rating is saved before the display is updated and the overlay
    // shown, as RatingBFD reads it to know how many stars to light.
    SetCurrentPoints(0);
    SetRating(Rating() + 1);
    ratingUI->UpdateStars();
    CatchUpMainWidget(ratingUI);
    ZDGameManager::BFDs()->RatingBfd()->SetBFD();
    ZDAnalytics::Attribute(AttributionKeys::KeysFile::Level_Android, {{"Level", std::to_string(Rating())}});
    ApplyCurrentTier();
    if (!HasTopRating()) {
        ZDGameManager::MainHud()->Alerts()->SetAlerts();
    }
}

void RatingManager::PointToFirstStar() {
    // Started here, as the widget's own routines end with every change it shows.
    StartRoutine(mainRatingUI->PointToFirstStar());
}

void RatingManager::CatchUpMainWidget(const Ref<RatingUI>& updated) const {
    // A purchase can be shown by another widget, and then the main one has to be refreshed as
    // well. If it was the main one, it has already shown the change.
    if (updated != mainRatingUI) {
        mainRatingUI->SetInitialUI();
    }
}

void RatingManager::ApplyCurrentTier() {
    SetIngredientAppearance(LastTierReached());
    UnlockCustomersInTier(LastTierReached());
}

bool RatingManager::IsAvailable(int tier, int pointsNeededToUnlock) const {
    // At rating 2 with 30 points, all of tier 1 is available whatever it asks, tier 2 only up to
    // 30 points, and nothing in tier 3.
    return tier < Rating() || (tier == Rating() && CurrentPoints() >= pointsNeededToUnlock);
}

List<UnlockableItem> RatingManager::IngredientsToUnlock(int lastTier) const {
    const Ref<MiscUnlocks> unlocks = ZDGameManager::Unlocks()->Miscellaneous();
    List<UnlockableItem> items;
    for (int tier = 0; tier <= lastTier; ++tier) {
        for (const auto& [item, pointsNeededToUnlock] : Tier(tier).ingredientsInThisTier) {
            // An item whose value is above 0 is left out, so the list holds only what is reached
            // but still to be unlocked.
            if (IsAvailable(tier, pointsNeededToUnlock) && unlocks->GetItemVariableValue(item.store, item.name) <= 0) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void RatingManager::FillIngredientsList() {
    ingredientsAdded = true;
    const Ref<MiscUnlocks> unlocks = ZDGameManager::Unlocks()->Miscellaneous();
    // The list is shared and refilled often, so it is emptied first; otherwise the same items
    // would be added again.
    unlocks->ClearIngredientsList();
    unlocks->AddUnlockablesToList(IngredientsToUnlock(LastTierReached()));
}

void RatingManager::SetIngredientAppearance(int tier) {
    FillIngredientsList();
    if (!IngredientsToUnlock(tier).empty()) {
        // The flag is only ever raised here; an empty list does not lower it.
        canUnlockIngredient.SetValue(true);
    }
}

void RatingManager::UnlockCustomersInTier(int tier) {
    // The earlier tiers are sorted too, or whoever of them was still waiting to appear would be forgotten.
    SortTiers(0, tier);
}

void RatingManager::SortCustomersAppearanceByRating(bool checkAllRatings) const {
    SortTiers(checkAllRatings ? 0 : Rating(), LastTierReached());
}

void RatingManager::SortTiers(int first, int last) const {
    // The queue is rebuilt from nothing at each call, so whoever lies outside the given tiers
    // drops out of it. Customers who have appeared are skipped.
    ZDGameManager::CustomerManager()->customersSetToAppear.clear();
    for (int tier = first; tier <= last; ++tier) {
        for (const UnlockableCustomer& customer : Tier(tier).customersInThisTier) {
            if (customer.customerVariable.Value() < Customer::appeared &&
                IsAvailable(tier, customer.pointsNeededToUnlock)) {
                Unlock(customer);
                SetToAppear(customer);
            }
        }
    }
}

void RatingManager::ResetCustomersThatShouldBeLocked() const {
    // Tiers below the rating need no look, as everything in them is available.
    for (int tier = Rating(); tier < RestaurantRating::topRating; ++tier) {
        for (const UnlockableCustomer& customer : Tier(tier).customersInThisTier) {
            // In the current tier, a customer who needs 50 points is locked again while there are
            // only 20, and is taken off the stage if present. One who is locked already is passed
            // over.
            if (customer.customerVariable.Value() <= Customer::locked ||
                IsAvailable(tier, customer.pointsNeededToUnlock)) {
                continue;
            }
            if (const Ref<NActivityController> activity = OnStage(customer)) {
                Destroy(activity->Owner());
            }
            customer.customerVariable.SetValue(Customer::locked);
        }
    }
}

void RatingManager::FindDuplicateCustomersInUnlockables() const {
    std::set<int> seen;
    std::set<int> duplicates;
    for (int tier = 0; tier <= LastTierReached(); ++tier) {
        for (const UnlockableCustomer& customer : Tier(tier).customersInThisTier) {
            // The insert fails for an id seen before, so ids 4, 7, 4 log 4. Using a set lists each
            // repeated id once, in ascending order; nothing is changed.
            if (!seen.insert(customer.activityID).second) {
                duplicates.insert(customer.activityID);
            }
        }
    }
    Log::Info("Duplicates: {}", fmt::format("{}", fmt::join(duplicates, ",")));
}

} // namespace Zandoro
