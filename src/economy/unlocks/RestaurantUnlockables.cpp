/*
 * Loads one restaurant's list of unlockable items from content and checks each entry. Validate
 * goes on after a problem rather than stopping at the first, so a single item can add up to three.
 */
#include "economy/unlocks/RestaurantUnlockables.h"

#include <fmt/core.h>

#include "economy/trading/NStoreObject.h"
#include "engine/core/Problems.h"
#include "engine/render/Sprite.h"

namespace Zandoro {

using namespace Engine;

void RestaurantUnlockables::Describe(Type<RestaurantUnlockables>& type) {
    type.Field("restaurantScene", &RestaurantUnlockables::restaurantScene)
        .Field("items", &RestaurantUnlockables::items);
}

void RestaurantUnlockables::Validate(Problems& problems) const {
    for (const UnlockableItem& item : items) {
        if (item.type != BfdType::Furniture && item.type != BfdType::Outfit) {
            problems.Add(Origin(), fmt::format("{} is neither furniture nor an outfit", item.name));
        }
        if (!item.sprite) {
            problems.Add(Origin(), fmt::format("{} has no picture", item.name));
        }
        // The store is tested first, because Find needs one. A product without an inventory item
        // counts as missing too.
        if (!item.store || UnlockableItem::Find(*item.store, item.name).empty()) {
            problems.Add(Origin(), fmt::format("{} is not a product of its store", item.name));
        }
    }
}

} // namespace Zandoro
