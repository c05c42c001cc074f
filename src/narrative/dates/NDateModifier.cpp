/*
 * Treats a list of date groups as alternatives: a time fits if at least one group accepts it. The
 * groups do the date arithmetic, and the methods here combine their answers into one date or one
 * list. Having no groups is a valid state, and the methods handle it in their own ways.
 */
#include "narrative/dates/NDateModifier.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/NTimeManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NDateModifier::Describe(Type<NDateModifier>& type) {
    type.Field("groups", &NDateModifier::groups);
}

bool NDateModifier::TimeInRange(DateTime time) const {
    // Without groups there is no restriction, so every time is in range.
    return groups.empty() ||
           std::ranges::any_of(groups, [time](const NDateModifierGroup& group) { return group.TimeInRange(time); });
}

DateTime NDateModifier::TimeRemaining(DateTime date) const {
    DateTime earliest = DateTime::Max();
    bool found = false;
    for (const NDateModifierGroup& group : groups) {
        DateTime nearest;
        found = group.FindMostNearestDateTo(date, nearest);
        if (found) {
            Log::Info(" NearestDate {}", nearest.ToString("yyyy-MM-dd"));
            earliest = std::min(earliest, nearest);
        }
    }
    return found ? earliest : date;
}

List<DateTime> NDateModifier::EndDates() const {
    List<DateTime> dates;
    for (const NDateModifierGroup& group : groups) {
        dates.push_back(group.FindLastUpcomingDate());
    }
    // With no groups the current time stands in, so the list has at least one entry. The two
    // methods below need that, because std::ranges::min and max are undefined on an empty range.
    return dates.empty() ? List<DateTime>{Zandoro::NTimeManager::CurrentTime()} : dates;
}

DateTime NDateModifier::FindNearestEndDate() const {
    return std::ranges::min(EndDates());
}

DateTime NDateModifier::FindLatestEndDate() const {
    return std::ranges::max(EndDates());
}

// Days come in the order in which the groups first name them, without repeats: Monday and
// Wednesday followed by Wednesday and Friday give Monday, Wednesday, Friday. The result is empty
// without groups, although TimeInRange then accepts any day.
List<WeekDay> NDateModifier::GetWeekdays() const {
    List<WeekDay> days;
    for (const NDateModifierGroup& group : groups) {
        for (const WeekDay day : group.GetWeekdays()) {
            if (!days.Contains(day)) {
                days.push_back(day);
            }
        }
    }
    return days;
}

void NDateModifierPreset::Describe(Type<NDateModifierPreset>& type) {
    type.Field("dateModifier", &NDateModifierPreset::dateModifier);
}

} // namespace Kestrune::NarrativeEngine
