#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

namespace Kestrune::NarrativeEngine {

enum class NDateLapseFlags { Date = 1, Month = 2, MonthDay = 4, WeekDay = 8, Hour = 16 };
enum class NModifierLapseMode { Multiple, Range };
enum class WeekDay { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// One calendar condition of a visit: certain months, days, week days or hours.
class NModifierLapse {
public:
    virtual ~NModifierLapse() = default;

    /// Both ends are included, and the range may wrap round a cycle of `total`.
    static bool CheckIfIsInRange(int from, int to, int total, int tested);

    virtual NDateLapseFlags Type() const = 0;
    virtual bool TimeInRange(Engine::DateTime time) const = 0;
    NModifierLapseMode Mode() const { return mode; }

    NModifierLapseMode mode = NModifierLapseMode::Multiple;
};

/// A lapse written as numbers: every allowed one, or in Range mode the first and the last.
class NumberLapse : public NModifierLapse {
public:
    static void Describe(Engine::Type<NumberLapse>& type);

    Engine::List<int> lapse;

protected:
    /// A list counts some values from another start than a range does, so the value is given both ways.
    bool Matches(int asListed, int asRanged, int total) const;
    /// Ascending, with `shift` added to listed values. A range that wraps gives nothing.
    Engine::List<int> Values(int shift = 0) const;
    /// 0 when there is none.
    int Largest(int shift = 0) const;
};

class NHourLapse final : public NumberLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Hour; }
    bool TimeInRange(Engine::DateTime time) const override;
    Engine::List<int> GetFullLapse() const { return Values(); }
    int GetLastUpcomingHour() const { return Largest(); }
};

class NMonthDayLapse final : public NumberLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::MonthDay; }
    bool TimeInRange(Engine::DateTime time) const override;
    Engine::List<int> GetFullLapse() const { return Values(); }
    int GetLastUpcomingDay(int year, int month) const;
};

/// January is 0 in a list, but 1 in a range.
class NMonthLapse final : public NumberLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Month; }
    bool TimeInRange(Engine::DateTime time) const override;
    /// January is 1.
    Engine::List<int> GetFullLapse() const { return Values(1); }
    int GetLastUpcomingMonth() const { return Largest(1); }
};

/// Monday is 0 in a list, but 1 in a range.
class NWeekDayLapse final : public NumberLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::WeekDay; }
    bool TimeInRange(Engine::DateTime time) const override;
    Engine::List<WeekDay> GetFullLapse() const;
    int GetLastUpcomingWeekDay() const { return Largest(1); }
};

/// The same span of days in every year; the years of its two dates do not matter.
class NDateLapse final : public NModifierLapse {
public:
    static void Describe(Engine::Type<NDateLapse>& type);

    NDateLapseFlags Type() const override { return NDateLapseFlags::Date; }
    bool TimeInRange(Engine::DateTime time) const override;
    Engine::List<int> GetFullMonthLapse() const;
    Engine::List<int> GetFullDayLapse(int month, int daysInMonth) const;
    void GetLastUpcomingDate(int& month, int& day) const;

    std::string fromDate;
    std::string toDate;
};

/// Both included.
Engine::List<int> NumbersFromTo(int first, int last);
WeekDay WeekDayOf(Engine::DateTime time);

} // namespace Kestrune::NarrativeEngine
