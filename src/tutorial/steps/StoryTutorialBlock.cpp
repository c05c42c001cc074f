/*
 * Introduces the taster and walks the player through the staff menu to the purchase of a skin.
 * Starting makes sure there are coins, swaps the stage pieces, resets an earlier purchase and runs
 * the taster flowchart. ContinueWithUIMenu then schedules the hands, and once the reported hands
 * are done, each further report runs the same flowchart block again.
 */
#include "tutorial/steps/StoryTutorialBlock.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "flowchart/Flowchart.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/staff/EmployeeData.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/TutorialFlowcharts.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {
namespace {

using namespace Engine;

// A balance under 100 is set to 150, so 99 becomes 150 while 100 stays as it is.
constexpr int leastCoins = 100;
constexpr int coinsToStartWith = 150;
constexpr int refundedCoins = 180;
constexpr int refundedCash = 10;
constexpr std::string_view tasterRecord = "4c39b06e-7ac9-4c63-9635-0f43b5f512b3";
constexpr int menuHand = 2;

struct Funnel {
    int hand;
    std::string_view event;
    int step;
};

// Matches hand indices to funnel steps; a hand that is not listed, such as 0, reports nothing.
constexpr std::array funnel{
    Funnel{1, "21_TapTopMenu", -21}, Funnel{2, "22_TapEmployeesMenu", -22}, Funnel{3, "23_TapZiruri", -23},
    Funnel{4, "24_TapSkin", -24},    Funnel{5, "25_PurchaseSkin", -25},
};

} // namespace

void StoryTutorialBlock::Describe(Type<StoryTutorialBlock>& type) {
    type.Base<HandTutorialBlock>()
        .Method("ShowTapHand", &StoryTutorialBlock::ShowTapHand)
        .Method("ContinueWithUIMenu", &StoryTutorialBlock::ContinueWithUIMenu)
        .Method("DeleteVuvozoContent", &StoryTutorialBlock::DeleteVuvozoContent);
}

StoryTutorialBlock::StoryTutorialBlock() {
    // Indexed by the hand about to appear: hand 1 waits 0.2 seconds and hand 2 waits 0.415. The
    // length of the step comes from the hands, not from this list.
    delays = {0.1F, 0.2F, 0.415F, 0.415F, 0.415F, 0.2F, 0.2F, 0.2F, 0.5F};
}

void StoryTutorialBlock::StartBlock() {
    Log::Info("{} - StartBlock", Owner().Name());
    if (SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins") < leastCoins) {
        SaveManager::SetPersistentVariable("Currency", "Currency_0_coins", coinsToStartWith);
    }
    ListenForHands();
    TutorialStage::Remove(1006);
    TutorialStage::Remove(1007);
    // The owner's chalk board takes the place of Gramps's at once, so that the floor is never without one.
    TutorialStage::Bring(1017);
    TutorialStage::Bring(1009);
    DeleteVuvozoContent();
    TutorialStage::Bring(1101);
    // Hand 0 is passed over, so the first hand that ContinueWithUIMenu schedules is hand 1.
    index = 1;
    const Ref<Flow::Flowchart> taster = TutorialFlowcharts::Taster();
    if (taster) {
        taster->SetBooleanVariable("hasStoryAvailable", true);
        taster->ExecuteBlock("Vuvozo_Intro");
    }
}

// Undoes an outfit purchase so that the lesson can be played with it unbought. A missing or
// unreadable record, or one with at most one item, is left alone. Otherwise the balances are
// overwritten, not added to: 150 coins become 180, and cash becomes 10.
void StoryTutorialBlock::DeleteVuvozoContent() const {
    Log::Info(" ---- DeleteVuvozoContent ---- *****");
    const std::string saved = SaveManager::GetPersistentVariable<std::string>(
        Kestrune::ZovodUzevodivo::VariableAddress(tasterRecord), std::string());
    Log::Info("JSONVAR: {}", saved);
    if (saved.empty()) {
        return;
    }
    std::optional<EmployeeData> record = Json::FromJson<EmployeeData>(saved);
    if (!record || record->purchasedItems.Count() <= 1) {
        return;
    }
    SaveManager::SetPersistentVariable("Currency", "Currency_0_coins", refundedCoins);
    SaveManager::SetPersistentVariable("Currency", "Currency_1_cash", refundedCash);
    // The selected skin is reset together with the purchases, so that it never names an outfit the
    // record no longer holds.
    record->skinSelected = EmployeeData::everydayOutfit;
    record->purchasedItems = {EmployeeData::everydayOutfit};
    SaveManager::SetPersistentVariable(EmployeeData::collection, "R1_Taster", Json::ToJson(*record));
}

// Up to and including lastReportedHand the base class hides, reports and advances. Past it the
// hand is only hidden and the flowchart continues; the index stays put and no hand is scheduled
// here.
void StoryTutorialBlock::OnHandDone() {
    Log::Info("index: {}, hands: {}", index, hands.Count());
    if (index <= lastReportedHand) {
        Log::Info("ENTER TO FINISH BLOCK");
        HandTutorialBlock::OnHandDone();
        return;
    }
    Log::Info("NOT ENTER TO FINISH BLOCK");
    HideHand(index);
    TalkOn();
}

void StoryTutorialBlock::ReportHand(int done) {
    if (const auto* step = std::ranges::find(funnel, done, &Funnel::hand); step != funnel.end()) {
        TutorialFunnel::Report(step->event, step->step);
    }
    if (done == menuHand) {
        // The staff entry has folded the menu already; a toggle would open it again behind the staff screen, and the
        // HUD would believe it open after the tutorial.
        ZDGameManager::MainHud()->FoldMenu();
    }
}

void StoryTutorialBlock::OnLastHandDone() {
    TalkOn();
}

void StoryTutorialBlock::TalkOn() {
    TutorialFlowcharts::Execute(TutorialFlowcharts::Taster(), "Vuvozo_Intro");
}

void StoryTutorialBlock::ContinueWithUIMenu() {
    ZDTutorialManager::Instance()->ShowMainUI();
    ScheduleNextHand(hands.Count());
}

void StoryTutorialBlock::FinishBlock() {
    Log::Info("{} - FinishBlock", Owner().Name());
    StopListening();
    // This also ends a pending NextHand, which could otherwise show a hand after the step is over.
    StopAllRoutines();
}

} // namespace Zandoro
