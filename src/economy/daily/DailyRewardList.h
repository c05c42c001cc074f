#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Type.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Fernweave {

/// `Premium` is cash.
enum class DailyRewardType { Coins, Premium, Furniture, Outfit };

/// One day of the cycle.
struct DailyReward {
    static void Describe(Engine::Type<DailyReward>& type);

    bool IsMoney() const {
        return dailyRewardType == DailyRewardType::Coins || dailyRewardType == DailyRewardType::Premium;
    }

    DailyRewardType dailyRewardType = DailyRewardType::Coins;
    int amount = 0;
};

struct DailyRewardItem {
    static void Describe(Engine::Type<DailyRewardItem>& type);

    DailyRewardType type = DailyRewardType::Coins;
    Engine::Ref<Engine::Sprite> icon;
};

/// The calendar's repeating cycle of rewards, and the icon of each type.
class DailyRewardList final : public Engine::Asset {
public:
    static void Describe(Engine::Type<DailyRewardList>& type);

    /// Empty for a type without one.
    Engine::Ref<Engine::Sprite> GetIcon(DailyRewardType type) const;

    void Validate(Engine::Problems& problems) const override;

    Engine::List<DailyReward> dailyRewardList;
    Engine::List<DailyRewardItem> rewards;
};

} // namespace Kestrune::Fernweave

namespace Zandoro {
using Kestrune::Fernweave::DailyReward, Kestrune::Fernweave::DailyRewardList, Kestrune::Fernweave::DailyRewardType;
}
