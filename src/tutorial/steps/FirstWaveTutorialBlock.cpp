/*
 * Runs the first wave of customers up to the moment the kitchen opens. Starting the block sets the
 * scene through the flowchart, subscribes to the kitchen event and then starts the wave.
 * ShowChefTapHand brings up the hand by its described name, and the kitchen event takes it down,
 * reports the funnel step and tells the tutorial manager that the wave is finished.
 */
#include "tutorial/steps/FirstWaveTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "flowchart/Flowchart.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "tutorial/TutorialFlowcharts.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void FirstWaveTutorialBlock::Describe(Type<FirstWaveTutorialBlock>& type) {
    type.Base<TutorialBlockBase>()
        .Field("hand", &FirstWaveTutorialBlock::hand)
        .Method("ShowChefTapHand", &FirstWaveTutorialBlock::ShowChefTapHand);
}

void FirstWaveTutorialBlock::StartBlock() {
    Log::Info("{} - START BLOCK", Owner().Name());
    SetCharactersInPlace();
    OnBlockStarted.Raise();
    // Removing before adding keeps a single subscription when the block is started twice, so one
    // opening of the kitchen reports one funnel step.
    ZDGameManager::OnGoToKitchen().Remove(this, &FirstWaveTutorialBlock::HideChefTapHand);
    ZDGameManager::OnGoToKitchen().Add(this, &FirstWaveTutorialBlock::HideChefTapHand);
    ZDGameManager::CustomerManager()->StartWave();
}

void FirstWaveTutorialBlock::SetCharactersInPlace() const {
    const Ref<Flow::Flowchart> flowchart = TutorialFlowcharts::Tutor();
    if (!flowchart) {
        Log::Info("{} - THERE IS NO A FLOWCHART", Owner().Name());
        return;
    }
    flowchart->ExecuteBlock("InitFirstWave");
}

void FirstWaveTutorialBlock::ShowChefTapHand() {
    Log::Info("{} - ShowChefTapHand", Owner().Name());
    hand->SetActive(true);
    OnReadyToCook.Raise();
}

bool FirstWaveTutorialBlock::HandShown() const {
    return hand && hand->IsActiveInHierarchy();
}

void FirstWaveTutorialBlock::HideChefTapHand() {
    Log::Info("{} - HideChefTapHand", Owner().Name());
    TutorialFunnel::Report("4_EnterKitchen", -4);
    hand->SetActive(false);
    // One opening is enough: later visits to the kitchen must not report the step or finish the
    // wave again.
    ZDGameManager::OnGoToKitchen().Remove(this, &FirstWaveTutorialBlock::HideChefTapHand);
    ZDTutorialManager::Instance()->FinishFirstWave();
}

void FirstWaveTutorialBlock::FinishBlock() {
    OnBlockFinished.Raise();
    Log::Info("{} - FinishBlock", Owner().Name());
}

void FirstWaveTutorialBlock::OnDeactivated() {
    // A block that is switched off before the kitchen opens must not finish the wave from the
    // background.
    ZDGameManager::OnGoToKitchen().Remove(this, &FirstWaveTutorialBlock::HideChefTapHand);
}

} // namespace Zandoro
