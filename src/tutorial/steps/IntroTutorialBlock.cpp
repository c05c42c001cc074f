/*
 * Opens the tutorial with a delayed greeting from the tutor flowchart, and can throw currency
 * particles as decoration. StartBlock returns at once and leaves the wait to a routine, which runs
 * InitIntro when the delay is over.
 */
#include "tutorial/steps/IntroTutorialBlock.h"

#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/TutorialFlowcharts.h"

namespace Zandoro {
namespace {

using namespace Engine;

// The room fades in first.
constexpr float secondsBeforeTalking = 2;
constexpr int particlesThrown = 10;

} // namespace

void IntroTutorialBlock::Describe(Type<IntroTutorialBlock>& type) {
    type.Base<TutorialBlockBase>().Method("StartBlock", &IntroTutorialBlock::StartBlock);
}

void IntroTutorialBlock::StartBlock() {
    Log::Info("{} - StartBlock", Owner().Name());
    StartRoutine(TalkAfterArriving());
}

Routine IntroTutorialBlock::TalkAfterArriving() {
    co_await RealSeconds(secondsBeforeTalking);
    TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitIntro");
}

void IntroTutorialBlock::FinishBlock() const {
    Log::Info("{} - FinishBlock", Owner().Name());
}

// Cash is shown as cash, and every other currency as coins. The amount passed is 0, so the ten
// particles fly from this object's position without changing the balance.
void IntroTutorialBlock::ThrowCurrencyParticles(CurrencyType currency) const {
    const CurrencyType shown = currency == CurrencyType::Cash ? CurrencyType::Cash : CurrencyType::Coins;
    ZDGameManager::MainHud()->Currency()->AddCurrency(shown, 0, particlesThrown, Owner().Position(), true,
                                                      "Foreground");
}

} // namespace Zandoro
