/*
 * Turns an amount and its unit into the engine's time span, so 1.5 with Hours gives ninety
 * minutes. The unit alone picks the conversion.
 */
#include "tyrm/TimeObject.h"

#include "engine/core/Type.h"

namespace Tyrm_Framework {

void TimeObject::Describe(Engine::Type<TimeObject>& description) {
    description.Field("value", &TimeObject::value).Field("type", &TimeObject::type);
}

Engine::TimeSpan TimeObject::TimeSpan() const {
    switch (type) {
    case TimeObjectType::Miliseconds:
        return Engine::TimeSpan::FromMilliseconds(value);
    case TimeObjectType::Seconds:
        return Engine::TimeSpan::FromSeconds(value);
    case TimeObjectType::Minutes:
        return Engine::TimeSpan::FromMinutes(value);
    case TimeObjectType::Hours:
        return Engine::TimeSpan::FromHours(value);
    case TimeObjectType::Days:
        return Engine::TimeSpan::FromDays(value);
    }
    // Reached only when `type` holds a number that is none of the enumerators.
    return {};
}

} // namespace Tyrm_Framework
