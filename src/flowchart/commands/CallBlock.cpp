/*
 * Starts a named block, here or in another flowchart, and lets the mode decide whether the calling
 * block stops, goes on or waits.
 */
#include "flowchart/commands/CallBlock.h"

#include "engine/core/Problems.h"
#include "flowchart/Flowchart.h"

namespace Flow {

void CallBlock::Describe(Engine::Type<CallBlock>& type) {
    type.Field("flowchart", &CallBlock::flowchart).Field("block", &CallBlock::block).Field("mode", &CallBlock::mode);
}

void CallBlock::Validate(Engine::Problems& problems) const {
    if (!Target().HasBlock(block)) {
        problems.Add(Origin(), "there is no block " + block);
    }
}

void CallBlock::OnEnter() {
    if (mode == CallMode::Stop) {
        // Stopping comes before the call, so that a block calling itself is started again rather
        // than stopped just after its start.
        ParentBlock().Stop();
    }
    Target().ExecuteBlock(block);
    // A block that waited for itself would never finish, hence the last check.
    if (const Engine::Ref<Block> called = Target().FindBlock(block);
        mode == CallMode::WaitUntilFinished && called && called->IsExecuting() && called != &ParentBlock()) {
        StartWaiting(ContinueAfter(called));
    } else {
        Continue();
    }
}

Engine::Routine CallBlock::ContinueAfter(Engine::Ref<Block> called) {
    // A called block that no longer exists also ends the wait.
    co_await Engine::Until([called] { return !called || !called->IsExecuting(); });
    Continue();
}

Flowchart& CallBlock::Target() const {
    return flowchart.WasSet() ? *flowchart : GetFlowchart();
}

} // namespace Flow
