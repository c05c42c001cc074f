/*
 * Sorts taps by the time since the last block. Tap starts the dialogue itself or leaves the start
 * to WaitToRunFlowchart, whose handle it keeps in pendingInitBlock; both ways call
 * CheckForPriorityRemove before the init block.
 */
#include "restaurant/ZDNInteractionController.h"

#include "dialogue/BackKeyGuard.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Zandoro {

using namespace Engine;

void ZDNInteractionController::Describe(Type<ZDNInteractionController>& type) {
    type.Base<NInteractionController>();
}

bool ZDNInteractionController::Tap(const PointerEvent& event) {
    if (Scenes::Find<Kestrune::Storyflow::OrvikSayDialog>()) {
        return false;
    }
    const double elapsed = SecondsSinceLastBlock();
    Log::Info("{} tapped, {} s after the last block", Owner().Name(), elapsed);
    if (flowchart && event.hit == &Owner() && (elapsed > secondsBetweenTaps || elapsed < 0)) {
        CheckForPriorityRemove();
        CallFlowChartWithInitBlock();
        Kestrune::Storyflow::BackKeyGuard::HoldFor(*flowchart, this);
        return true;
    }
    if (elapsed < secondsBetweenTaps) {
        // Replaces a start that is still waiting, so quick taps lead to one dialogue. With a gap
        // of 2 s, taps 0.5 s and 1.5 s after the block wait 1.5 s and 0.5 s, so both aim at the
        // same moment.
        pendingInitBlock.Stop();
        // A negative time counts as 0, which keeps the wait from exceeding the full gap.
        pendingInitBlock = StartRoutine(WaitToRunFlowchart(secondsBetweenTaps - std::max(elapsed, 0.0)));
        return true;
    }
    return false;
}

Routine ZDNInteractionController::WaitToRunFlowchart(double seconds) {
    co_await Seconds(seconds);
    CheckForPriorityRemove();
    CallFlowChartWithInitBlock();
}

} // namespace Zandoro
