/*
 * Turns a tap on a character into a run of its flowchart. A tap is reported to analytics, then
 * filtered by target and by the time since the last block started; one that passes ends the
 * activity's tap priority and starts the block "Init". Every start goes through
 * `CallFlowChartWithStartingBlockName`, which clears away the running dialogue first.
 */
#include "narrative/NInteractionController.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/actors/ActorExit.h"
#include "narrative/data/NActivityData.h"
#include "services/analytics/AnalyticsServiceManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace NarrativeAssets = Storyflow::NarrativeAssets;

void NInteractionController::Describe(Type<NInteractionController>& type) {
    type.Base<NInteractionControllerBase>()
        .Method("CallFlowChartWithInitBlock", &NInteractionController::CallFlowChartWithInitBlock)
        .Method("CallFlowChartWithStartingBlockName", &NInteractionController::CallFlowChartWithStartingBlockName);
}

double NInteractionController::SecondsSinceLastBlock() {
    return (Clock::Current().Now() - Flow::Block::LastBlockExcecution()).TotalSeconds();
}

void NInteractionController::OnPointerClick(const PointerEvent& event) {
    // Reported before the filter below, so taps that start no dialogue are counted too.
    if (const Ref<NActivityController> activity = ActivityController()) {
        Zandoro::AnalyticsServiceManager::SendEvents("ActivityInteraction",
                                                     {{"Name", activity->Owner().Name()},
                                                      {"ActivityID", activity->Id()},
                                                      {"Scene", activity->Id() / NActivityData::idsPerScene}});
    }
    const double elapsed = SecondsSinceLastBlock();
    // A tap 0.3 seconds after a block started is ignored, one after 0.5 seconds passes. Negative
    // values pass as well: otherwise a clock set back by an hour would leave the character mute
    // for that hour.
    if (flowchart && event.hit == &Owner() && (elapsed > secondsBetweenTaps || elapsed < 0)) {
        CheckForPriorityRemove();
        CallFlowChartWithInitBlock();
    }
}

void NInteractionController::CallFlowChartWithInitBlock() {
    CallFlowChartWithStartingBlockName("Init");
}

void NInteractionController::CallFlowChartWithStartingBlockName(const std::string& blockToCall) {
    if (!flowchart) {
        Log::Error("{} Activity -> Character Flowchart NULL", Owner().Name());
        return;
    }
    // Has to come before the new block starts, since it stops running blocks and resets the active
    // dialogue boxes.
    CleanStoryflowFlowchartBlocksAndSayDialogues();
    flowchart->ExecuteBlock(Text::Replace(blockToCall, "(Clone)", ""));
}

void NInteractionController::CleanStoryflowFlowchartBlocksAndSayDialogues() const {
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    NarrativeAssets::ResetAllActiveSayDialogs();
    ActorExit::SendAllOff();
    // Assigned last, so that the stop above still reaches the flowcharts that were noted before
    // this one.
    NarrativeAssets::AssignLastFlowchart(flowchart);
}

} // namespace Kestrune::NarrativeEngine
