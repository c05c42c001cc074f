/*
 * Leads through the first repair with two hint hands on top of the base class's hand sequence.
 * Starting opens the decoration menu and shows the first hand; each accepted report then goes to
 * the funnel, and after the last one the manager ends the step.
 */
#include "tutorial/steps/FixTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void FixTutorialBlock::Describe(Type<FixTutorialBlock>& type) {
    type.Base<HandTutorialBlock>().Method("ShowTapHand", &FixTutorialBlock::ShowTapHand);
}

FixTutorialBlock::FixTutorialBlock() {
    // The number of delays is also HandLimit, so these entries set the length of the step.
    // ShowFirsthand shows hand 0 without a wait; hand 1 follows 1.75 seconds after the first is
    // done.
    delays = {0, 1.75F};
}

void FixTutorialBlock::StartBlock() {
    Log::Info("{} - START BLOCK", Owner().Name());
    ListenForHands();
    ShowFirsthand();
}

void FixTutorialBlock::ShowFirsthand() {
    ZDTutorialManager::Instance()->ShowDecorationMenu();
    ShowTapHand();
}

void FixTutorialBlock::ReportHand(int done) {
    if (done == 0) {
        TutorialFunnel::Report("14_TapHammerIn", -14);
    } else if (done == 1) {
        TutorialFunnel::Report("14.1_TapRepairFurniture", -14);
    } else {
        TutorialFunnel::Note(-14);
    }
}

void FixTutorialBlock::OnLastHandDone() {
    ZDTutorialManager::Instance()->FinishFix();
}

void FixTutorialBlock::FinishBlock() {
    StopListening();
    // A hand still waiting for its delay would otherwise appear after the step has finished.
    CancelNextHand();
    Log::Info("{} - FinishBlock", Owner().Name());
}

} // namespace Zandoro
