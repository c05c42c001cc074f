#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// A small dialog with a stepper for each part of a date, or of a time of day.
class DateTimePicker final : public Engine::Component {
public:
    enum class Unit { Year, Month, Day, Hour, Minute };

    static void Describe(Engine::Type<DateTimePicker>& type);

    /// Each changes only its own parts of `start`. Cancelling does not call back.
    void PickDate(Engine::DateTime start, Engine::Callback<Engine::DateTime> picked);
    void PickTime(Engine::DateTime start, Engine::Callback<Engine::DateTime> picked);

    void Raise(Unit unit) { Step(unit, 1); }
    void Lower(Unit unit) { Step(unit, -1); }
    void Accept();
    void Cancel() const;

private:
    void Open(Engine::DateTime start, bool forDate, Engine::Callback<Engine::DateTime> picked);
    void Step(Unit unit, int count);

    /// One for each unit, with a label for its number.
    Engine::List<Engine::Ref<Engine::Object>> steppers;
    Engine::DateTime value;
    Engine::Callback<Engine::DateTime> onPicked;
};

} // namespace Zandoro
