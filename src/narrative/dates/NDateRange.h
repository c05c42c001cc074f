#pragma once

#include "engine/core/DateTime.h"

namespace Kestrune::NarrativeEngine {

/// The span of game time in which an activity may appear, both ends included.
class NDateRange {
public:
    NDateRange(Engine::DateTime start, Engine::DateTime end) : startDate(start), endDate(end) {}

    /// No restriction.
    static NDateRange Default() { return {Engine::DateTime::Min(), Engine::DateTime::Max()}; }
    /// An end that cannot be read is that of the default range.
    static NDateRange FromString(std::string_view text);
    std::string ToString() const;

    Engine::DateTime StartDate() const { return startDate; }
    Engine::DateTime EndDate() const { return endDate; }
    bool Contains(Engine::DateTime time) const { return startDate <= time && time <= endDate; }

    friend bool operator==(const NDateRange&, const NDateRange&) = default;

private:
    Engine::DateTime startDate;
    Engine::DateTime endDate;
};

} // namespace Kestrune::NarrativeEngine
