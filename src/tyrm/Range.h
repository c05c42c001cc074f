#pragma once

#include "engine/core/Random.h"
#include "engine/core/Type.h"

namespace Tyrm_Framework {

/// The numbers from `start` to `end`, both included.
template <class Number>
struct Range {
    static void Describe(Engine::Type<Range>& type) { type.Field("start", &Range::start).Field("end", &Range::end); }

    Number Lenght() const { return end - start; }
    bool InRange(Number value) const { return start <= value && value <= end; }
    /// A range of integers never draws its end, unless that is its start too.
    Number GetRandomValue() const { return Engine::Random::Range(start, end); }

    Number start = 0;
    Number end = 0;
};

using IntRange = Range<int>;
using FloatRange = Range<float>;

} // namespace Tyrm_Framework
