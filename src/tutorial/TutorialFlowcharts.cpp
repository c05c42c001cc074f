/*
 * Finds the tutorial's flowcharts by fixed names among the active ones and executes blocks in
 * them. A failed look-up gives an empty reference, which Execute accepts, so callers can pass a
 * result straight on.
 */
#include "tutorial/TutorialFlowcharts.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "engine/core/Log.h"

namespace Zandoro::TutorialFlowcharts {
namespace {

using namespace Engine;
using Kestrune::Storyflow::OrvikFlowchart;

constexpr std::string_view tutorName = "1006_Tutorial";
constexpr std::string_view tasterName = "1104_Employee_Taster_Flowchart";

Ref<OrvikFlowchart> Named(std::string_view name) {
    // Looked up at every use: whichever activity bound it may have been unloaded meanwhile.
    const Ref<OrvikFlowchart> flowchart = Kestrune::Storyflow::NarrativeAssets::GetActiveFlowchart(std::string(name));
    if (!flowchart) {
        Log::Warning("There is no flowchart {}", name);
    }
    return flowchart;
}

} // namespace

Ref<Flow::Flowchart> Tutor() {
    return Named(tutorName);
}

Ref<Flow::Flowchart> Taster() {
    return Named(tasterName);
}

Ref<Flow::Flowchart> TasterTalk() {
    const Ref<OrvikFlowchart> taster = Named(tasterName);
    // A taster that is there but has no children also gives an empty reference, this time without
    // a warning.
    if (!taster || taster->ChildFlowcharts().empty()) {
        return {};
    }
    return taster->ChildFlowcharts().front();
}

void Execute(const Ref<Flow::Flowchart>& flowchart, const std::string& block) {
    // The block is skipped in silence; the look-up's warning is the only trace of a missing
    // flowchart.
    if (flowchart) {
        flowchart->ExecuteBlock(block);
    }
}

} // namespace Zandoro::TutorialFlowcharts
