/*
 * Teaches the player to pick up money, with the tutor flowchart talking before and after.
 * InitStory runs once at the start and again when enough piles are picked up, while hand reports
 * and the pile count both move the shared hand index on.
 */
#include "tutorial/steps/GrabCoinsTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialFlowcharts.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void GrabCoinsTutorialBlock::Describe(Type<GrabCoinsTutorialBlock>& type) {
    type.Base<HandTutorialBlock>()
        .Field("pickedCoinsMax", &GrabCoinsTutorialBlock::pickedCoinsMax)
        .State("pickedCoins", &GrabCoinsTutorialBlock::pickedCoins)
        .State("canAutocollect", &GrabCoinsTutorialBlock::canAutocollect)
        .Method("ShowTapHand", &GrabCoinsTutorialBlock::ShowTapHand)
        .Method("RegisterPickedCoins", &GrabCoinsTutorialBlock::RegisterPickedCoins)
        .Method("SetPossibleAutocollect", &GrabCoinsTutorialBlock::SetPossibleAutocollect);
}

void GrabCoinsTutorialBlock::StartBlock() {
    Log::Info("{} - StartBlock", Owner().Name());
    ListenForHands();
    TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitStory");
}

// Unlike the base version, this neither reports to the funnel nor schedules another hand;
// ShowTapHand brings up the next one.
void GrabCoinsTutorialBlock::OnHandDone() {
    if (hands.HasIndex(index)) {
        HideHand(index);
        ++index;
    }
}

// With a maximum of 2, the first pile makes the count 1, calls the tutorial coins and returns; the
// second makes it 2, hides the hand and resumes the story. Further piles only raise the count,
// because the test is for equality.
void GrabCoinsTutorialBlock::RegisterPickedCoins() {
    if (pickedCoins++ == 0) {
        ZDTutorialManager::CallTutorialCoins();
        return;
    }
    if (pickedCoins == pickedCoinsMax) {
        HideHand(index);
        ++index;
        TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitStory");
    }
}

void GrabCoinsTutorialBlock::SetPossibleAutocollect() {
    OnAutocollectAvailable.Raise();
    canAutocollect = true;
}

void GrabCoinsTutorialBlock::FinishBlock() {
    Log::Info("{} - FinishBlock", Owner().Name());
    StopListening();
    StopAllRoutines();
}

} // namespace Zandoro
