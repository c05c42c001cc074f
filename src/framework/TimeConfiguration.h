#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"
#include "framework/OrvikSerializableDictionary.h"

namespace Zandoro {

enum class eDayPeriods { none, Sunrrise, Day, Night };

/// One period of the day: how long it lasts, and its colours in the developer tools.
struct TimeManagementUI {
    static void Describe(Engine::Type<TimeManagementUI>& type);

    Engine::Color periodColor;
    Engine::Color textColor{0, 0, 0};
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;
};

using TimeManagementUIDictionary = OrvikSerializableDictionary<eDayPeriods, TimeManagementUI>;

/// Divides the day into blocks, an hour each unless it says otherwise, and groups them into periods. Visitors who come
/// at certain hours are scheduled in these blocks.
class TimeConfiguration final : public Engine::Asset {
public:
    static void Describe(Engine::Type<TimeConfiguration>& type);

    /// In seconds.
    int BlockDuration() const { return minuteDuration * hourDurationInMinutes; }
    /// In blocks.
    int DayLenght() const { return dayDuration; }
    const Engine::List<std::string>& DayPeriodNames() const { return dayPeriodNames; }

    int GetBlocksPerPeriod(eDayPeriods period) const;
    eDayPeriods GetPeriobByBlockIndex(int blockIndex) const;
    /// One entry for each block; more if the periods overfill the day.
    Engine::List<TimeManagementUI> GetArrangedTimeDay() const;
    /// The index of the block that the time lies in.
    int GetCurrentTimePeriod(Engine::DateTime time) const;

private:
    void OnLoaded() override;

    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;
    Engine::List<std::string> dayPeriodNames{"Day", "Night"};
    /// In the order in which they follow each other from midnight on.
    TimeManagementUIDictionary colorByPeriod;
};

} // namespace Zandoro
