/*
 * Edits a working copy of a date, one unit at a time, and hands it over on Accept. Open stores the
 * start value and the callback, shows the steppers for a date or for a time, and fills the labels
 * through Step. Units serve as indexes into the steppers, so both need the same order.
 */
#include "devtools/popup/DateTimePicker.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60;

/// How far to go from `value` to be `count` further round a dial of that size.
int Around(int value, int count, int size) {
    // Adding the size keeps the dividend from going negative on a step down. Hour 23 plus 1 gives
    // 0 - 23 = -23, and hour 0 minus 1 gives 23, so the date stays the same.
    return (value + count + size) % size - value;
}

} // namespace

void DateTimePicker::Describe(Type<DateTimePicker>& type) {
    type.Field("steppers", &DateTimePicker::steppers)
        .Method("Raise", &DateTimePicker::Raise)
        .Method("Lower", &DateTimePicker::Lower)
        .Method("Accept", &DateTimePicker::Accept)
        .Method("Cancel", &DateTimePicker::Cancel);
}

void DateTimePicker::PickDate(DateTime start, Callback<DateTime> picked) {
    Open(start, true, std::move(picked));
}

void DateTimePicker::PickTime(DateTime start, Callback<DateTime> picked) {
    Open(start, false, std::move(picked));
}

void DateTimePicker::Open(DateTime start, bool forDate, Callback<DateTime> picked) {
    value = start;
    onPicked = std::move(picked);
    for (const Unit unit : EnumValues<Unit>()) {
        steppers[static_cast<int>(unit)]->SetActive((unit <= Unit::Day) == forDate);
    }
    // A step of zero changes nothing and only writes the labels.
    Step(Unit::Day, 0);
    Owner().SetActive(true);
}

void DateTimePicker::Step(Unit unit, int count) {
    switch (unit) {
    case Unit::Year:
        value = value.AddYears(count);
        break;
    case Unit::Month:
        value = value.AddMonths(count);
        break;
    case Unit::Day:
        // Date parts carry over, unlike hours and minutes: a day after 31 January is 1 February.
        value = value.AddDays(count);
        break;
    case Unit::Hour:
        value = value.AddHours(Around(value.Hour(), count, hoursPerDay));
        break;
    case Unit::Minute:
        value = value.AddMinutes(Around(value.Minute(), count, minutesPerHour));
        break;
    }
    const List<int> parts{value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute()};
    for (int index = 0; index < parts.Count(); ++index) {
        steppers[index]->FindInChildren<Label>()->SetText(std::to_string(parts[index]));
    }
}

void DateTimePicker::Accept() {
    // Hides the dialog before the callback runs; hiding it afterwards would close a picker that
    // the callback had opened again.
    Cancel();
    onPicked.Fire(value);
}

void DateTimePicker::Cancel() const {
    Owner().SetActive(false);
}

} // namespace Zandoro
