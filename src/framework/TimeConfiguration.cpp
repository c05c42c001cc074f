/*
 * Relates block indexes and dates to the periods of the day by laying the periods end to end from
 * block 0. The order of the entries in colorByPeriod is therefore the order of the day. OnLoaded
 * rejects durations of 0 or less, which GetCurrentTimePeriod relies on when it divides by them.
 */
#include "framework/TimeConfiguration.h"

#include "engine/core/Problems.h"
#include "engine/core/Type.h"

namespace Zandoro {

void TimeManagementUI::Describe(Engine::Type<TimeManagementUI>& type) {
    type.Field("periodColor", &TimeManagementUI::periodColor)
        .Field("textColor", &TimeManagementUI::textColor)
        .Field("blocksOnDay", &TimeManagementUI::blocksOnDay);
}

void TimeConfiguration::Describe(Engine::Type<TimeConfiguration>& type) {
    type.Field("minuteDuration", &TimeConfiguration::minuteDuration)
        .Field("hourDurationInMinutes", &TimeConfiguration::hourDurationInMinutes)
        .Field("dayDuration", &TimeConfiguration::dayDuration)
        .Field("dayPeriodNames", &TimeConfiguration::dayPeriodNames)
        .Field("colorByPeriod", &TimeConfiguration::colorByPeriod);
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    const TimeManagementUI* entry = colorByPeriod.Find(period);
    return entry != nullptr ? entry->blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int blockIndex) const {
    if (blockIndex < 0 || blockIndex > dayDuration) {
        return eDayPeriods::none;
    }
    // The end of each period is the running sum of lengths: 6, 12 and 6 blocks end at 6, 18 and
    // 24, so index 6 already belongs to the second period. A negative length counts as 0, so it
    // cannot pull the end back.
    int end = 0;
    for (const auto& [period, entry] : colorByPeriod) {
        end += std::max(entry.blocksOnDay, 0);
        if (blockIndex < end) {
            return period;
        }
    }
    return eDayPeriods::none;
}

Engine::List<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() const {
    constexpr Engine::Color grey{0.5F, 0.5F, 0.5F};
    Engine::List<TimeManagementUI> blocks;
    // Each entry is a copy, so setting its owner does not change the loaded asset.
    for (auto [period, entry] : colorByPeriod) {
        entry.ownerPeriod = period;
        std::fill_n(std::back_inserter(blocks), entry.blocksOnDay, entry);
    }
    // With 20 of 24 blocks taken this adds 4 grey ones that belong to no period; with 26 taken the
    // count is -2 and nothing is added.
    std::fill_n(std::back_inserter(blocks), dayDuration - blocks.Count(), TimeManagementUI{.textColor = grey});
    return blocks;
}

int TimeConfiguration::GetCurrentTimePeriod(Engine::DateTime time) const {
    // Any midnight would do as the origin, as whole days drop out in the remainder. With the
    // defaults, 13:30 on 2 January 2000 is 2250 minutes, block 37, and 37 % 24 = 13.
    const Engine::TimeSpan sinceFirstBlock = time - Engine::DateTime(2000, 1, 1);
    const std::int64_t minutes = sinceFirstBlock.Ticks() / Engine::TimeSpan::ticksPerMinute;
    return static_cast<int>(minutes / hourDurationInMinutes % dayDuration);
}

void TimeConfiguration::OnLoaded() {
    if (std::min({minuteDuration, hourDurationInMinutes, dayDuration}) <= 0) {
        throw Engine::ContentError(Origin(), "a minute, a block and a day must each last longer than 0");
    }
}

} // namespace Zandoro
