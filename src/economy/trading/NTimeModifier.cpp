/*
 * Decides whether a date falls inside a set of lapses and until when that answer can be reused.
 * NTimeModifier::Evaluate asks the lapses how many whole units they still last, keeps the longest
 * of each kind, and has EndOf turn these into dates, the earliest of which becomes finishDate. A
 * negative answer is kept until retryDate instead. TicksToConclude only reads the finishDate that
 * the last Evaluate left, so Evaluate has to run first.
 */
#include "economy/trading/NTimeModifier.h"

#include "engine/core/Type.h"
#include "framework/NTimeManager.h"

#include <map>

namespace Kestrune::Inventory {

using Engine::DateTime;
using Zandoro::NTimeManager;

namespace {

constexpr int hoursPerDay = 24;
constexpr int daysPerWeek = 7;
constexpr int daysPerLeapYear = 366;
constexpr int leapDay = 60;

/// So that 1 March is day 61 in every year.
int DayOfLeapYear(DateTime date) {
    const int day = date.DayOfYear();
    // Common years skip 60: 28 February is 59, and 1 March, their 60th day, becomes 61.
    return day >= leapDay && !DateTime::IsLeapYear(date.Year()) ? day + 1 : day;
}

DateTime StartOfHour(DateTime date) {
    return date.Date().AddHours(date.Hour());
}

/// The last second of a lapse that holds now and lasts `distance` more units.
DateTime EndOf(Modifier kind, int distance, DateTime now) {
    switch (kind) {
    case Modifier::hour:
        // At 14:20 with distance 2 this is 14:00 plus three hours less a second, 16:59:59.
        return StartOfHour(now).AddHours(distance + 1).AddSeconds(-1);
    case Modifier::year:
        return DateTime(now.Year(), 12, 31, 23, 59, 59).AddYears(distance);
    case Modifier::date: {
        // The distance counts 29 February, which this year or the next may not have.
        const DateTime last = now.Date().AddDays(distance);
        // On 27 February of a common year, day 58, a lapse up to 2 March, day 62, has distance 4.
        // Four days on is 3 March, day 63, so no day is added and the lapse ends a second before 3
        // March.
        const int lastOfLapse = (DayOfLeapYear(now) + distance - 1) % daysPerLeapYear + 1;
        return last.AddDays(DayOfLeapYear(last) == lastOfLapse ? 1 : 0).AddSeconds(-1);
    }
    case Modifier::day:
    case Modifier::none:
        break;
    }
    return now.Date().AddDays(distance + 1).AddSeconds(-1);
}

} // namespace

void NewGenericTimeInfo::Describe(Engine::Type<NewGenericTimeInfo>& type) {
    type.Field("fromLapse", &NewGenericTimeInfo::fromLapse)
        .Field("toLapse", &NewGenericTimeInfo::toLapse)
        .Field("lapseType", &NewGenericTimeInfo::lapseType);
}

NewGenericTimeInfo::NewGenericTimeInfo(Modifier kind) : lapseType(kind) {
    // The default ends would mean the years 0 and 1, so a year lapse starts out as the current
    // year alone.
    if (kind == Modifier::year) {
        fromLapse = toLapse = NTimeManager::CurrentTime().Year();
    }
}

bool NewGenericTimeInfo::Evaluate(DateTime date, int& distance) const {
    switch (lapseType) {
    case Modifier::hour:
        return circularRange(fromLapse, toLapse, hoursPerDay, date.Hour(), distance);
    case Modifier::day:
        return circularRange(fromLapse, toLapse, daysPerWeek, static_cast<int>(date.DayOfWeek()), distance);
    case Modifier::date:
        return circularRange(fromLapse, toLapse, daysPerLeapYear, DayOfLeapYear(date), distance);
    case Modifier::year:
        distance = toLapse - date.Year();
        return date.Year() >= fromLapse && distance >= 0;
    case Modifier::none:
        break;
    }
    distance = 0;
    return false;
}

bool NewGenericTimeInfo::circularRange(int first, int last, int cycle, int value, int& distance) {
    // Hours 22 to 3 give end 27: hour 1 becomes place 25, in range with distance 2, while hour 12
    // becomes 36 and falls outside.
    const int place = value < first ? value + cycle : value;
    const int end = last < first ? last + cycle : last;
    const bool inRange = place >= first && place <= end;
    distance = inRange ? end - place : first - place;
    return inRange;
}

void NTimeModifier::Describe(Engine::Type<NTimeModifier>& type) {
    type.Field("lapses", &NTimeModifier::lapses);
}

bool NTimeModifier::Evaluate(DateTime date) {
    // While the deadline is still DateTime(), no date passes both tests, so the answer is
    // computed.
    if (const DateTime knownUntil = dateInRange ? finishDate : retryDate; date <= knownUntil && date > DateTime()) {
        return dateInRange;
    }
    // For each kind that has lapses, how long the longest of those in range lasts.
    std::map<Modifier, std::optional<int>> kinds;
    for (const NewGenericTimeInfo& lapse : lapses) {
        if (lapse.LapseType() != Modifier::none) {
            // Indexing creates the entry even when the lapse is out of range; if it stays empty,
            // all_of fails. Without lapses the map is empty and the answer is true.
            std::optional<int>& longest = kinds[lapse.LapseType()];
            if (int distance = 0; lapse.Evaluate(date, distance)) {
                longest = std::max(longest.value_or(0), distance);
            }
        }
    }
    dateInRange = std::ranges::all_of(kinds, [](const auto& kind) { return kind.second.has_value(); });

    const DateTime now = NTimeManager::CurrentTime();
    // Hours are the finest unit, so a false answer made at 14:20 is kept until 15:00.
    retryDate = dateInRange ? DateTime() : StartOfHour(now).AddHours(1);
    std::vector<DateTime> ends;
    ends.reserve(kinds.size());
    for (const auto& [kind, distance] : kinds) {
        ends.push_back(EndOf(kind, distance.value_or(0), now));
    }
    // One kind running out ends the whole, hence the earliest.
    finishDate = dateInRange && !ends.empty() ? std::ranges::min(ends) : DateTime();
    return dateInRange;
}

std::int64_t NTimeModifier::TicksToConclude(DateTime date) const {
    return finishDate > date ? (finishDate - date).Ticks() : 0;
}

bool NTimeModifier::ChangeLapse(int index, NewGenericTimeInfo lapse) {
    if (lapses.HasIndex(index)) {
        lapses[index] = lapse;
    }
    return lapses.HasIndex(index);
}

} // namespace Kestrune::Inventory
