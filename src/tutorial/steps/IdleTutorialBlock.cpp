/*
 * Runs the lesson in serving on the floor, which ends with the first customer served while it is
 * active. Starting hides the promote object, restarts the session's start time and sets the
 * taster's talk going; the first serving reports to the funnel and asks the manager to finish.
 * FinishBlock then restores the interface and gives the idle manager its values for after the
 * tutorial.
 */
#include "tutorial/steps/IdleTutorialBlock.h"

#include "engine/scene/Object.h"
#include "flowchart/Flowchart.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/session/SessionManager.h"
#include "tutorial/TutorialFlowcharts.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void IdleTutorialBlock::Describe(Type<IdleTutorialBlock>& type) {
    type.Base<TutorialBlockBase>()
        .Field("promote", &IdleTutorialBlock::promote)
        .Field("tapHand", &IdleTutorialBlock::tapHand)
        .State("blockActive", &IdleTutorialBlock::blockActive)
        .State("customersServed", &IdleTutorialBlock::customersServed);
}

void IdleTutorialBlock::StartBlock() {
    promote->SetActive(false);
    // Set before the event is raised, so that listeners asking BlockActive already get true.
    blockActive = true;
    ZDGameManager::SessionManager()->SetNewStartTime();
    OnIdleBlockStarted.Raise();
    if (const Ref<Flow::Flowchart> talk = TutorialFlowcharts::TasterTalk()) {
        // The index picks what the talk's Init block works with, so it has to be set before the
        // block runs.
        talk->SetIntegerVariable("index", 4);
        talk->ExecuteBlock("Init");
    }
    if (const Ref<Flow::Flowchart> taster = TutorialFlowcharts::Taster()) {
        taster->SetBooleanVariable("hasStoryAvailable", false);
    }
}

void IdleTutorialBlock::ToggleTapHand(bool shown) const {
    tapHand->SetActive(shown);
}

// The active test comes first and short-circuits, so earlier servings leave the count at 0. During
// the lesson the first serving sees 0 and goes on, while the second sees 1 and returns.
void IdleTutorialBlock::AddToCustomerCount() {
    // Customers served before the lesson began do not end it.
    if (!blockActive || customersServed++ > 0) {
        return;
    }
    tapHand->SetActive(false);
    const Ref<ZDTutorialManager> tutorial = ZDTutorialManager::Instance();
    tutorial->HideAd();
    if (const Ref<Flow::Flowchart> taster = TutorialFlowcharts::Taster()) {
        taster->SetBooleanVariable("hasStoryAvailable", false);
    }
    TutorialFunnel::Report("29_TapIdle", -29);
    tutorial->FinishIdle();
}

void IdleTutorialBlock::FinishBlock() {
    blockActive = false;
    promote->SetActive(true);
    const Ref<ZDTutorialManager> tutorial = ZDTutorialManager::Instance();
    tutorial->ToggleAllUI(true);
    tutorial->HideAd();
    tutorial->RunDecorationAttention();
    ZDGameManager::IdleManager()->SetValuesAfterTutorial();
}

} // namespace Zandoro
