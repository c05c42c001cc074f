#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/core/TypeInfo.h"

namespace Tyrm_Framework {

enum class TimeObjectType { Miliseconds, Seconds, Minutes, Hours, Days };

/// A length of time as content writes it: an amount and its unit.
struct TimeObject {
    static void Describe(Engine::Type<TimeObject>& description);

    Engine::TimeSpan TimeSpan() const;
    operator Engine::TimeSpan() const { return TimeSpan(); }

    double value = 0;
    TimeObjectType type = TimeObjectType::Miliseconds;
};

} // namespace Tyrm_Framework
