/*
 * Registers the simple steps with the type system and runs the taster's delayed talk. The
 * StartBlock methods only log; the key and the wired events come from the base that each step
 * names in Describe.
 */
#include "tutorial/TutorialStepMarkers.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialFlowcharts.h"

namespace Zandoro {

using namespace Engine;

void FinishTutorialBlock::Describe(Type<FinishTutorialBlock>& type) {
    type.Base<TutorialBlockBase>().Method("StartBlock", &FinishTutorialBlock::StartBlock);
}

// FinishBlock calls this too, so both leave the same line in the log.
void FinishTutorialBlock::StartBlock() const {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

void TaskTutorialBlock::Describe(Type<TaskTutorialBlock>& type) {
    type.Base<TutorialBlockBase>().Method("StartBlock", &TaskTutorialBlock::StartBlock);
}

void TaskTutorialBlock::StartBlock() const {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

void TasterTutorial::Describe(Type<TasterTutorial>& type) {
    type.Field("delay", &TasterTutorial::delay);
}

Routine TasterTutorial::TalkAfterDelay() {
    co_await RealSeconds(delay);
    // The flowchart is looked up after the wait, so one that became active meanwhile is found.
    TutorialFlowcharts::Execute(TutorialFlowcharts::Taster(), "Init");
}

} // namespace Zandoro
