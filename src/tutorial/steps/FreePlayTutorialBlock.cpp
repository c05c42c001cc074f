#include "tutorial/steps/FreePlayTutorialBlock.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flowchart/Flowchart.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/NewCustomerBFD.h"
#include "tutorial/TutorialFlowcharts.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void FreePlayTutorialBlock::Describe(Type<FreePlayTutorialBlock>& type) {
    type.Base<HandTutorialBlock>()
        .Field("adButton", &FreePlayTutorialBlock::adButton)
        .Field("adText", &FreePlayTutorialBlock::adText)
        .Method("ShowTapHand", &FreePlayTutorialBlock::ShowTapHand)
        .Method("ShowAd", &FreePlayTutorialBlock::ShowAd)
        .Method("ShowPromote", &FreePlayTutorialBlock::ShowPromote)
        .Method("ExecuteFourthDialog", &FreePlayTutorialBlock::ExecuteFourthDialog);
}

void FreePlayTutorialBlock::StartBlock() {
    ListenForHands();
    // The reopening: flags and flowers beside the chalk board that went out as Gramps left.
    TutorialStage::Bring(1011);
    TutorialStage::Bring(1016);
    RunVuvozosFlowchart();
}

void FreePlayTutorialBlock::RunVuvozosFlowchart() const {
    if (const Ref<Flow::Flowchart> talk = TutorialFlowcharts::TasterTalk()) {
        talk->SetBooleanVariable("hasStoryAvailable", true);
        talk->SetIntegerVariable("index", 2);
        talk->ExecuteBlock("Init");
    }
}

void FreePlayTutorialBlock::ShowPromote() const {
    ZDTutorialManager::Instance()->ShowPromoteButton();
}

void FreePlayTutorialBlock::ShowTapHand() const {
    Log::Info("{} - ShowTapHand", Owner().Name());
    ShowHand(index);
}

void FreePlayTutorialBlock::HideTapHand() {
    Log::Info("{} - HideTapHand", Owner().Name());
    if (hands.HasIndex(index)) {
        HideHand(index);
        ++index;
    }
}

void FreePlayTutorialBlock::ShowAd() const {
    adButton->Owner().SetActive(true);
    adText->SetText(Lexora::Localization::Get("Button_Free"));
}

void FreePlayTutorialBlock::ThrowLAdDialog() {
    // The bar can be filled in an earlier step too; only free play offers the free wave for it.
    if (!TutorialManager::Triggered(TutorialKeys::FreePlay)) {
        return;
    }
    ZDTutorialManager::Instance()->TooglePromoteButton(false);
    StartRoutine(TalkAfterNewCustomer());
}

Routine FreePlayTutorialBlock::TalkAfterNewCustomer() const {
    // The guest that the bar called is a new face, whose card comes up as it walks in; the line waits for the card,
    // so that the two do not cover each other.
    co_await NextFrame();
    co_await Until([] { return !ZDGameManager::BFDs()->NewCustomerBfd()->IsShowing(); });
    TutorialFlowcharts::Execute(TutorialFlowcharts::TasterTalk(), "Init");
}

void FreePlayTutorialBlock::ExecuteFourthDialog() const {
    if (const Ref<Flow::Flowchart> talk = TutorialFlowcharts::TasterTalk()) {
        talk->SetIntegerVariable("index", 3);
        talk->ExecuteBlock("Init");
    }
}

void FreePlayTutorialBlock::CallNewWave() {
    HideTapHand();
    ZDGameManager::CustomerManager()->StartWave();
}

void FreePlayTutorialBlock::FinishBlock() {
    Log::Info("{} - FinishBlock", Owner().Name());
    StopListening();
}

} // namespace Zandoro
