/*
 * Runs the cooking lesson as a chain of hands over the index and hands that it shares with
 * HandTutorialBlock. StartBlock starts listening, then lets the "InitCooking" talk and the banner
 * open the lesson. After that, ReportHand tidies the banner and reports progress for a finished
 * hand, and ShowCurrentHand brings up the next, either directly or through another talk. The last
 * hand passes control to ZDTutorialManager, and FinishBlock undoes the listening and any pending
 * hand.
 */
#include "tutorial/steps/CookingTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/TutorialFlowcharts.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {
namespace {

using namespace Engine;

// The hands after which the banner goes, rather than only falling silent.
constexpr int firstHand = 0;
constexpr int firstHandOfSecondDish = 5;

struct Funnel {
    int hand;
    std::string_view event;
    int step;
};

// Keyed by hand index, with gaps: finishing hand 8 reports "11_DragFood_2" with -11, while hand 3
// has no entry and reports nothing.
constexpr std::array funnel{
    Funnel{0, "6_TapIngredient_1", -6}, Funnel{1, "7_TapIngredient_2", -7}, Funnel{2, "8_TapIngredient_3", -8},
    Funnel{4, "10_DragFood_1", -10},    Funnel{8, "11_DragFood_2", -11},    Funnel{11, "12_DragFood_3", -12},
};

} // namespace

void CookingTutorialBlock::Describe(Type<CookingTutorialBlock>& type) {
    type.Base<HandTutorialBlock>()
        .Field("mainHud", &CookingTutorialBlock::mainHud)
        .Method("ShowTapHand", &CookingTutorialBlock::ShowTapHand)
        .Method("DisableSpriteHand", &CookingTutorialBlock::DisableSpriteHand);
}

CookingTutorialBlock::CookingTutorialBlock() {
    delays = {0, 0.25F, 0.25F, 0, 0, 0, 0.25F, 0.25F, 0.25F, 0.25F, 0.25F, 0.25F, 0.25F, 0.25F};
}

void CookingTutorialBlock::StartBlock() {
    Log::Info("{} - StartBlock", Owner().Name());
    // Listening comes before the talk, so that no hand shown by it can be finished unheard.
    ListenForHands();
    const Ref<Flow::Flowchart> flowchart = TutorialFlowcharts::Tutor();
    Log::Info("{} - StartBlock, talking", Owner().Name());
    TutorialFlowcharts::Execute(flowchart, "InitCooking");
    StartRoutine(ShowPopupInfo("Gramps_Tutorial_6", 0));
    mainHud->SetActive(true);
}

void CookingTutorialBlock::ShowTapHand() const {
    Log::Info("{} - ShowTapHand", Owner().Name());
    if (!hands.HasIndex(index)) {
        return;
    }
    // DisableSpriteHand may have switched this picture off, so it is switched on again before the
    // hand is shown.
    if (hands[index]->ChildCount() > 0) {
        hands[index]->Child(0)->SetActive(true);
    }
    ShowHand(index);
}

void CookingTutorialBlock::OnHandDone() {
    Log::Info("{} - HideTapHand", Owner().Name());
    HandTutorialBlock::OnHandDone();
}

void CookingTutorialBlock::ReportHand(int done) {
    const Ref<PopupInfoController> banner = ZDGameManager::MainHud()->InfoPopup();
    // The banner opens at the start and closes after hand 0, opens again for hand 3 and closes
    // after hand 5. After hands 3 and 4 it only loses its text, because the next tip is written
    // into the same open banner.
    if (done == firstHand || done == firstHandOfSecondDish) {
        banner->HidePopup();
    } else {
        banner->ClearText();
    }
    if (const auto* step = std::ranges::find(funnel, done, &Funnel::hand); step != funnel.end()) {
        TutorialFunnel::Report(step->event, step->step);
    }
}

void CookingTutorialBlock::ShowCurrentHand() {
    Log::Info("{} - ShowNextHand, index: {}", Owner().Name(), index);
    // Before the plate of each dish, and before the second dish, Gramps has a word to say; his talk shows the hand.
    switch (index) {
    // Hand 0 closed the banner, so this tip needs ShowPopup; the next two only replace the text
    // and rely on the banner still being open.
    case 3:
        StartRoutine(ShowPopupInfo("Gramps_Tutorial_7", 0));
        TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitCooking");
        break;
    case 4:
        StartRoutine(ChangeTextInPopup("Gramps_Tutorial_8_ALT", 0.5F));
        TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitCooking");
        break;
    case 5:
        StartRoutine(ChangeTextInPopup("Gramps_Tutorial_9", 0.8F));
        TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitCooking");
        break;
    default:
        ShowTapHand();
    }
}

void CookingTutorialBlock::OnLastHandDone() {
    ZDTutorialManager::Instance()->FinishCooking();
}

// The key is taken by value because the routine outlives the call that starts it; a reference to
// the temporary string would dangle after the wait.
Routine CookingTutorialBlock::ShowPopupInfo(std::string key, float delay) {
    co_await RealSeconds(delay);
    ZDGameManager::MainHud()->InfoPopup()->ShowPopup(key);
}

Routine CookingTutorialBlock::ChangeTextInPopup(std::string key, float delay) {
    co_await RealSeconds(delay);
    ZDGameManager::MainHud()->InfoPopup()->SetText(key);
}

void CookingTutorialBlock::DisableSpriteHand() const {
    Log::Info("-- DISABLE SPRITE HAND --");
    // After the last hand the index may lie past the list, and a hand may have no child; both
    // cases do nothing.
    if (hands.HasIndex(index) && hands[index]->ChildCount() > 0) {
        hands[index]->Child(0)->SetActive(false);
    }
}

void CookingTutorialBlock::FinishBlock() {
    Log::Info("{} - FinishBlock", Owner().Name());
    StopListening();
    CancelNextHand();
}

} // namespace Zandoro
