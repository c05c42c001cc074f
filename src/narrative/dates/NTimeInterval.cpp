/*
 * Keeps the allowed blocks of a day as runs with a first and a last block, and converts between
 * runs and single blocks. Queries for one block look at the runs directly, while an edit spreads
 * them into a list, changes it and builds the runs anew. Moments become blocks, and blocks become
 * day periods, through the configuration that NTimeManager gives. The codec stores a run as a pair
 * of numbers.
 */
#include "narrative/dates/NTimeInterval.h"

#include "engine/core/Text.h"
#include "framework/NTimeManager.h"
#include "narrative/dates/NModifierLapse.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

using Zandoro::eDayPeriods;
using Zandoro::NTimeManager;

List<int> NTimeIntervalElement::GetBlocks() const {
    return NumbersFromTo(executionRange.start, executionRange.end);
}

List<eDayPeriods> NTimeIntervalElement::GetBelongPeriods() const {
    List<eDayPeriods> periods;
    for (const int block : GetBlocks()) {
        const eDayPeriods period = NTimeManager::Config().GetPeriobByBlockIndex(block);
        // Several blocks can share a period, which is then listed once, where it is first met.
        if (!periods.Contains(period)) {
            periods.push_back(period);
        }
    }
    return periods;
}

std::string NTimeIntervalElement::ToString() const {
    List<std::string> names;
    for (const eDayPeriods period : GetBelongPeriods()) {
        names.push_back(EnumName(period));
    }
    return Text::Format("{0}: {1} ({2}-{3})", Text::Join(names, ", "), executionRange.Lenght(), executionRange.start,
                        executionRange.end);
}

void NTimeInterval::Describe(Type<NTimeInterval>& type) {
    type.Field("intervals", &NTimeInterval::intervals);
}

bool NTimeInterval::TimeInRange(DateTime time) const {
    return BlockInRange(NTimeManager::Config().GetCurrentTimePeriod(time));
}

bool NTimeInterval::BlockInRange(int block) const {
    return std::ranges::any_of(intervals,
                               [block](const NTimeIntervalElement& run) { return run.HasBlockInRange(block); });
}

List<int> NTimeInterval::GetAllBlocks() const {
    List<int> blocks;
    for (const NTimeIntervalElement& run : intervals) {
        std::ranges::copy(run.GetBlocks(), std::back_inserter(blocks));
    }
    return blocks;
}

void NTimeInterval::SetBlockState(int block, bool state) {
    // The blocks have to be copied out before intervals is cleared below.
    List<int> blocks = GetAllBlocks();
    if (state) {
        blocks.push_back(block);
    } else {
        blocks.Remove(block);
    }
    // Each block is compared with the last run alone, so the blocks must ascend. Removing 9 from a
    // run 8-10 leaves 8 and 10, which become 8-8 and 10-10; adding 9 again joins them into one
    // run.
    std::ranges::sort(blocks);

    intervals.clear();
    for (const int next : blocks) {
        if (!intervals.empty() && intervals.back().ExecutionRange().end + 1 == next) {
            intervals.back() = NTimeIntervalElement({intervals.back().ExecutionRange().start, next});
        } else {
            intervals.emplace_back(Tyrm_Framework::IntRange{next, next});
        }
    }
}

} // namespace Kestrune::NarrativeEngine

namespace Engine {

using Kestrune::NarrativeEngine::NTimeIntervalElement;

void Codec<NTimeIntervalElement>::Load(Element& element, const Node& node, Reader& reader) {
    const auto ends = LoadValue<List<int>>(node, reader);
    // A night from 22 to 3 is written as [22, 23] and [0, 3]. Anything but two ends in order is
    // reported and leaves element as it was.
    if (ends.Count() == 2 && ends[0] <= ends[1]) {
        element = Element({ends[0], ends[1]});
    } else {
        reader.Report(node, "expected [first block, last block]; a run over midnight is written as two");
    }
}

Node Codec<NTimeIntervalElement>::Save(const Element& element, SaveStyle style) {
    return SaveValue(List<int>{element.ExecutionRange().start, element.ExecutionRange().end}, style);
}

} // namespace Engine
