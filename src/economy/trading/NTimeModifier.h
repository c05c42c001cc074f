#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

namespace Kestrune::Inventory {

/// What a lapse counts: hours of the day, days of the week from Sunday 0, days of a leap year from 1, or years.
enum class Modifier { none = -1, hour, day, date, year };

/// A range of hours, days or years with both ends included. One that ends before it begins wraps round.
class NewGenericTimeInfo {
public:
    static void Describe(Engine::Type<NewGenericTimeInfo>& type);

    NewGenericTimeInfo() = default;
    explicit NewGenericTimeInfo(Modifier kind);
    NewGenericTimeInfo(Modifier kind, int from, int to) : fromLapse(from), toLapse(to), lapseType(kind) {}

    Modifier LapseType() const { return lapseType; }
    int FromLapse() const { return fromLapse; }
    int ToLapse() const { return toLapse; }

    /// When the date is in range, `distance` is how many more whole units the range lasts.
    bool Evaluate(Engine::DateTime date, int& distance) const;
    static bool circularRange(int first, int last, int cycle, int value, int& distance);

private:
    int fromLapse = 0;
    int toLapse = 1;
    Modifier lapseType = Modifier::hour;
};

/// The "when" of a price modifier: one lapse of each kind that it has lapses of must hold. It remembers how long its
/// last answer stays true.
class NTimeModifier {
public:
    static void Describe(Engine::Type<NTimeModifier>& type);

    bool Evaluate(Engine::DateTime date);
    /// How long it is still known to hold.
    std::int64_t TicksToConclude(Engine::DateTime date) const;

    void AddLapse(NewGenericTimeInfo lapse) { lapses.push_back(lapse); }
    void AddHours(int from, int to) { AddLapse({Modifier::hour, from, to}); }
    void AddDays(int from, int to) { AddLapse({Modifier::day, from, to}); }
    void AddDates(int from, int to) { AddLapse({Modifier::date, from, to}); }
    void AddYears(int from, int to) { AddLapse({Modifier::year, from, to}); }
    void RemoveLapse(int index) { lapses.RemoveAt(index); }

    // Each gives false when there is no such lapse.
    bool ChangeLapse(int index, NewGenericTimeInfo lapse);
    bool ChangeHours(int index, int from, int to) { return ChangeLapse(index, {Modifier::hour, from, to}); }
    bool ChangeDays(int index, int from, int to) { return ChangeLapse(index, {Modifier::day, from, to}); }
    bool ChangeDates(int index, int from, int to) { return ChangeLapse(index, {Modifier::date, from, to}); }
    bool ChangeYear(int index, int from, int to) { return ChangeLapse(index, {Modifier::year, from, to}); }

private:
    Engine::List<NewGenericTimeInfo> lapses;
    Engine::DateTime finishDate;
    Engine::DateTime retryDate;
    bool dateInRange = false;
};

} // namespace Kestrune::Inventory
