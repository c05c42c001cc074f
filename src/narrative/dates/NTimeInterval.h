#pragma once

#include "framework/TimeConfiguration.h"
#include "tyrm/Range.h"

namespace Kestrune::NarrativeEngine {

/// A run of blocks of the day. Content writes `[first, last]`.
class NTimeIntervalElement {
public:
    NTimeIntervalElement() = default;
    explicit NTimeIntervalElement(Tyrm_Framework::IntRange executionRange) : executionRange(executionRange) {}

    Tyrm_Framework::IntRange ExecutionRange() const { return executionRange; }
    bool HasBlockInRange(int block) const { return executionRange.InRange(block); }
    Engine::List<int> GetBlocks() const;
    /// The periods of the day that its blocks lie in, in the order met.
    Engine::List<Zandoro::eDayPeriods> GetBelongPeriods() const;
    Engine::List<Zandoro::eDayPeriods> BelogPeriods() const { return GetBelongPeriods(); }
    std::string ToString() const;

private:
    Tyrm_Framework::IntRange executionRange;
};

/// The blocks of the day, which are its hours, in which an activity may appear. Without any it never does.
class NTimeInterval {
public:
    static void Describe(Engine::Type<NTimeInterval>& type);

    NTimeInterval() = default;
    explicit NTimeInterval(Engine::List<NTimeIntervalElement> intervals) : intervals(std::move(intervals)) {}

    const Engine::List<NTimeIntervalElement>& Intervals() const { return intervals; }
    bool TimeInRange(Engine::DateTime time) const;
    bool BlockInRange(int block) const;
    Engine::List<int> GetAllBlocks() const;
    /// Adds or removes one block, and regroups them all into runs.
    void SetBlockState(int block, bool state);

private:
    Engine::List<NTimeIntervalElement> intervals;
};

} // namespace Kestrune::NarrativeEngine

template <>
struct Engine::Codec<Kestrune::NarrativeEngine::NTimeIntervalElement> {
    using Element = Kestrune::NarrativeEngine::NTimeIntervalElement;

    static void Load(Element& element, const Node& node, Reader& reader);
    static Node Save(const Element& element, SaveStyle style);
};
