#pragma once

#include "engine/scene/Component.h"
#include "restaurant/rating/RestaurantRating.h"

namespace Zandoro {

class RatingUI;

/// The restaurant's stars, and the points towards the next one. Purchases earn points, and points bring the customers
/// and ingredients of the current tier.
class RatingManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<RatingManager>& type);

    // The names of the current restaurant's variables in the collection "Ratings".
    static std::string GetRatingVariable();
    static std::string GetPointsVariable();
    /// A point for every hundred, and at least one.
    static int GetPointsToAdd(int itemCost);

    /// From 0 to 5, whatever is saved.
    int Rating() const;
    void SetRating(int value);
    int CurrentPoints() const;
    void SetCurrentPoints(int value);
    bool HasTopRating() const { return Rating() == RestaurantRating::topRating; }
    /// What completes the current tier; not to be asked at the top rating.
    int PointsNeeded() const { return Tier(Rating()).pointsNeeded; }
    bool CanUnlockIngredient() const { return canUnlockIngredient.Value(); }
    const Engine::Ref<RestaurantRating>& CurrentRatingData() const { return currentRatingData; }
    const Engine::Ref<RatingUI>& MainRatingUI() const { return mainRatingUI; }

    /// For a purchase at that price, shown on that widget.
    void AddToCurrentRatingPoints(const Engine::Ref<RatingUI>& ratingUI, int itemCost);
    /// The same on the HUD's widget.
    void AddPurchase(int itemCost) { AddToCurrentRatingPoints(mainRatingUI, itemCost); }
    /// Points beyond the tier's need are dropped.
    void UpgradeCurrentRating(const Engine::Ref<RatingUI>& ratingUI);
    /// Has the HUD's widget say, when the floor is free for it, how to reach the first star, if it is still to come.
    void PointToFirstStar();

    /// A restaurant without a table keeps the previous one's.
    void GetCurrentRatingData();
    /// Hands the ingredients that are within reach to the random unlocks.
    void FillIngredientsList();
    void SetIngredientAppearance(int tier);
    void UnlockCustomersInTier(int tier);
    /// Undoes unlocks that lie beyond the rating, as after the developer tools have lowered it.
    void ResetCustomersThatShouldBeLocked() const;
    /// Lists those who are unlocked but have not been seen yet; waves bring them in one by one.
    void SortCustomersAppearanceByRating(bool checkAllRatings) const;
    void SortCustomersAfterSceneLoad() const { SortCustomersAppearanceByRating(true); }
    void FindDuplicateCustomersInUnlockables() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;

    const Zandoro::Rating& Tier(int index) const { return currentRatingData->ratings[index]; }
    int LastTierReached() const { return std::min(Rating(), RestaurantRating::topRating - 1); }
    bool IsAvailable(int tier, int pointsNeededToUnlock) const;
    Engine::List<UnlockableItem> IngredientsToUnlock(int lastTier) const;
    void ApplyCurrentTier();
    void SortTiers(int first, int last) const;
    /// The HUD stays in view behind a shop that has a widget of its own.
    void CatchUpMainWidget(const Engine::Ref<RatingUI>& updated) const;

    Engine::List<Engine::Ref<RestaurantRating>> ratingObjects;
    PersistentVariable<bool> canUnlockIngredient;
    Engine::Ref<RatingUI> mainRatingUI;

    Engine::Ref<RestaurantRating> currentRatingData;
    bool ingredientsAdded = false;
};

} // namespace Zandoro
