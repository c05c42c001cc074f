/*
 * Looks up the icon for a reward type and checks that the calendar's cycle is complete. The cycle
 * and the icons are separate lists joined by the type, so one icon serves all the days of its
 * kind.
 */
#include "economy/daily/DailyRewardList.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/render/Sprite.h"

namespace Kestrune::Fernweave {

using namespace Engine;

void DailyReward::Describe(Type<DailyReward>& type) {
    type.Field("dailyRewardType", &DailyReward::dailyRewardType).Field("amount", &DailyReward::amount);
}

void DailyRewardItem::Describe(Type<DailyRewardItem>& type) {
    type.Field("type", &DailyRewardItem::type).Field("icon", &DailyRewardItem::icon);
}

void DailyRewardList::Describe(Type<DailyRewardList>& type) {
    type.Field("dailyRewardList", &DailyRewardList::dailyRewardList).Field("rewards", &DailyRewardList::rewards);
}

Ref<Sprite> DailyRewardList::GetIcon(DailyRewardType type) const {
    const auto found = std::ranges::find(rewards, type, &DailyRewardItem::type);
    // The first match wins if a type is listed twice.
    return found == rewards.end() ? Ref<Sprite>() : found->icon;
}

void DailyRewardList::Validate(Problems& problems) const {
    // DailyRewardPopup searches the cycle for coins when a furniture or outfit day has nothing
    // left to give.
    if (std::ranges::count(dailyRewardList, DailyRewardType::Coins, &DailyReward::dailyRewardType) == 0) {
        problems.Add(Origin(), "the cycle needs a day of coins, to stand in once everything is unlocked");
    }
    for (const DailyReward& day : dailyRewardList) {
        // A type that occurs on several days is reported once for each of them.
        if (!GetIcon(day.dailyRewardType)) {
            problems.Add(Origin(), fmt::format("{} has no icon", EnumName(day.dailyRewardType)));
        }
    }
}

} // namespace Kestrune::Fernweave
