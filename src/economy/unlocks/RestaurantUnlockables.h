#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/assets/Asset.h"

namespace Zandoro {

/// The furniture and outfits of one restaurant that only a reward can unlock.
class RestaurantUnlockables final : public Engine::Asset {
public:
    static void Describe(Engine::Type<RestaurantUnlockables>& type);

    int RestaurantScene() const { return restaurantScene; }
    const Engine::List<UnlockableItem>& Items() const { return items; }

    void Validate(Engine::Problems& problems) const override;

private:
    int restaurantScene = 0;
    Engine::List<UnlockableItem> items;
};

} // namespace Zandoro
