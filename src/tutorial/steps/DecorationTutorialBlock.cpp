#include "tutorial/steps/DecorationTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {
namespace {

using namespace Engine;

// Game time, so that the curtain of decoration mode has closed.
constexpr float secondsBeforeFirstHand = 4.5F;
// What a player who quit in the middle finds again: enough for the first table.
constexpr int coinsForFirstTable = 150;

struct Funnel {
    int hand;
    std::string_view event;
    int step;
};

constexpr std::array funnel{
    Funnel{0, "14_TapHammerIn", -14}, Funnel{1, "15_TapFirstTable", -15}, Funnel{2, "16_TapTableInMenu", -16},
    Funnel{3, "17_BuyTable", -17},    Funnel{5, "18_TapHammerOut", -18},
};

} // namespace

void DecorationTutorialBlock::Describe(Type<DecorationTutorialBlock>& type) {
    type.Base<HandTutorialBlock>()
        .Method("ShowTappyHand", &DecorationTutorialBlock::ShowTappyHand)
        .Method("StartIndexInZero", &DecorationTutorialBlock::StartIndexInZero);
}

DecorationTutorialBlock::DecorationTutorialBlock() {
    index = 1;
    delays = {1, 1.75F, 0.4F, 0.1F, 0.1F, 0.4F};
}

void DecorationTutorialBlock::StartBlock() {
    Log::Info("{} - StartBlock", Owner().Name());
    CallLater(secondsBeforeFirstHand, "ShowTappyHand");
    ListenForHands();
}

void DecorationTutorialBlock::ReportHand(int done) {
    if (const auto* step = std::ranges::find(funnel, done, &Funnel::hand); step != funnel.end()) {
        TutorialFunnel::Report(step->event, step->step);
    }
}

void DecorationTutorialBlock::OnLastHandDone() {
    ZDTutorialManager::Instance()->FinishDecoration();
}

void DecorationTutorialBlock::FinishBlock() {
    Log::Info("{} - FinishBlock", Owner().Name());
    StopListening();
    CancelNextHand();
    CancelDelayedCalls();
}

void DecorationTutorialBlock::OnQuit() {
    SaveManager::SetPersistentVariable("Tutorial", "tutorial_steps", 1);
    if (!TutorialManager::Triggered(TutorialKeys::Decoration) || TutorialManager::Finished(TutorialKeys::Decoration)) {
        return;
    }
    // The step starts again from the hammer, so the table it may have bought goes, and its price comes back.
    for (const std::string& slot : SaveManager::GetPersistentVariableMatchWith("TablesGameplay:", true)) {
        SaveManager::SetPersistentVariable("Currency", "Currency_0_coins", 0);
        SaveManager::SetPersistentVariable("Currency", "Currency_0_coins", coinsForFirstTable);
        SaveManager::SetPersistentVariable(slot, std::string());
    }
}

} // namespace Zandoro
