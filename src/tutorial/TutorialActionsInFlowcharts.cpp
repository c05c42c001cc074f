/*
 * Gives flowcharts a set of methods without arguments that they can call by name to move the
 * tutorial on. They take one of two main routes. Those that end a step or show the currency
 * display go through ZDTutorialManager, while those that show a hand, a button or particles look
 * up the step itself with Running. If that step is not in the scene, a warning is logged and the
 * call has no other effect, so a late command does no harm to the dialogue.
 */
#include "tutorial/TutorialActionsInFlowcharts.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/CookingTutorialBlock.h"
#include "tutorial/steps/FirstWaveTutorialBlock.h"
#include "tutorial/steps/FreePlayTutorialBlock.h"
#include "tutorial/steps/GrabCoinsTutorialBlock.h"
#include "tutorial/steps/IdleTutorialBlock.h"
#include "tutorial/steps/IntroTutorialBlock.h"
#include "tutorial/steps/StoryTutorialBlock.h"

namespace Zandoro {
namespace {

using namespace Engine;

/// The step, when it is in the scene; a finished one has gone.
template <class Step>
Ref<Step> Running() {
    // Looked up afresh at every call and never kept, because a step may have left the scene since
    // the last one.
    const Ref<Step> step = Scenes::Find<Step>();
    if (!step) {
        Log::Warning("That tutorial step is not running");
    }
    return step;
}

} // namespace

void TutorialActionsInFlowcharts::Describe(Type<TutorialActionsInFlowcharts>& type) {
    using T = TutorialActionsInFlowcharts;
    // The strings are what flowchart data refers to, so renaming one means changing the data too.
    // A CallTutorialBlockFunction with the type TutorialActionsInFlowcharts and the function
    // ShowAdButton ends up in the method of that name, and its Validate accepts only methods
    // without arguments.
    type.Method("SetCoinsPickup", &T::SetCoinsPickup)
        .Method("ShowCurrencyUI", &T::ShowCurrencyUI)
        .Method("EndIntroBlock", &T::EndIntroBlock)
        .Method("EndFirstWaveBlock", &T::EndFirstWaveBlock)
        .Method("FinishGrabCoins", &T::FinishGrabCoins)
        .Method("DecorationBlock", &T::DecorationBlock)
        .Method("FinishGoodbyeBlock", &T::FinishGoodbyeBlock)
        .Method("FinishStoryBlock", &T::FinishStoryBlock)
        .Method("ShowChefTapHand", &T::ShowChefTapHand)
        .Method("ThrowParticles", &T::ThrowParticles)
        .Method("ThrowCashParticles", &T::ThrowCashParticles)
        .Method("ShowCookingTapHand", &T::ShowCookingTapHand)
        .Method("ShowStoryTapHand", &T::ShowStoryTapHand)
        .Method("StartStoryUI", &T::StartStoryUI)
        .Method("ShowPromoteButton", &T::ShowPromoteButton)
        .Method("ShowFreePlayHand", &T::ShowFreePlayHand)
        .Method("ShowAdButton", &T::ShowAdButton)
        .Method("SendWaveForIdle", &T::SendWaveForIdle)
        .Method("ShowIdleTapHand", &T::ShowIdleTapHand)
        .Method("StartGrampOutroAnimation", &T::StartGrampOutroAnimation)
        .Method("StartVuvozoIntroAnimation", &T::StartVuvozoIntroAnimation);
}

void TutorialActionsInFlowcharts::SetCoinsPickup() const {
    if (const auto step = Running<GrabCoinsTutorialBlock>()) {
        step->SetPossibleAutocollect();
    }
}

void TutorialActionsInFlowcharts::ShowCurrencyUI() const {
    // The manager is used without a check here and in the methods that finish a step, so it has to
    // exist before a flowchart calls them.
    ZDTutorialManager::Instance()->ShowCurrencyUI();
}

void TutorialActionsInFlowcharts::EndIntroBlock() const {
    ZDTutorialManager::Instance()->FinishIntro();
}

void TutorialActionsInFlowcharts::EndFirstWaveBlock() const {
    ZDTutorialManager::Instance()->FinishFirstWave();
}

void TutorialActionsInFlowcharts::FinishGrabCoins() const {
    ZDTutorialManager::Instance()->FinishGrabCoins();
}

void TutorialActionsInFlowcharts::DecorationBlock() const {
    // Ends the decoration step, although the name given to flowcharts does not say so.
    ZDTutorialManager::Instance()->FinishDecoration();
}

void TutorialActionsInFlowcharts::FinishGoodbyeBlock() const {
    ZDTutorialManager::Instance()->FinishGoodBye();
}

void TutorialActionsInFlowcharts::FinishStoryBlock() const {
    ZDTutorialManager::Instance()->FinishStory();
}

void TutorialActionsInFlowcharts::ShowChefTapHand() const {
    if (const auto step = Running<FirstWaveTutorialBlock>()) {
        step->ShowChefTapHand();
    }
}

void TutorialActionsInFlowcharts::ThrowParticles() const {
    // Both particle methods need the intro step and differ only in the currency they throw, coins
    // here and cash in the next.
    if (const auto step = Running<IntroTutorialBlock>()) {
        step->ThrowCurrencyParticles(CurrencyType::Coins);
    }
}

void TutorialActionsInFlowcharts::ThrowCashParticles() const {
    if (const auto step = Running<IntroTutorialBlock>()) {
        step->ThrowCurrencyParticles(CurrencyType::Cash);
    }
}

void TutorialActionsInFlowcharts::ShowCookingTapHand() const {
    if (const auto step = Running<CookingTutorialBlock>()) {
        step->ShowTapHand();
    }
}

void TutorialActionsInFlowcharts::ShowStoryTapHand() const {
    if (const auto step = Running<StoryTutorialBlock>()) {
        step->ShowTapHand();
    }
}

void TutorialActionsInFlowcharts::StartStoryUI() const {
    if (const auto step = Running<StoryTutorialBlock>()) {
        // Opens the screens of the story step, whereas ShowStoryTapHand only shows its current
        // hand.
        step->ContinueWithUIMenu();
    }
}

void TutorialActionsInFlowcharts::ShowPromoteButton() const {
    if (const auto step = Running<FreePlayTutorialBlock>()) {
        step->ShowPromote();
    }
}

void TutorialActionsInFlowcharts::ShowFreePlayHand() const {
    if (const auto step = Running<FreePlayTutorialBlock>()) {
        step->ShowTapHand();
    }
}

void TutorialActionsInFlowcharts::ShowAdButton() const {
    if (const auto step = Running<FreePlayTutorialBlock>()) {
        step->ShowAd();
    }
}

void TutorialActionsInFlowcharts::SendWaveForIdle() const {
    // Goes past Running to the customer manager, so the wave starts whether or not the idle step
    // is in the scene.
    ZDGameManager::CustomerManager()->StartWave();
}

void TutorialActionsInFlowcharts::ShowIdleTapHand() const {
    if (const auto step = Running<IdleTutorialBlock>()) {
        step->ToggleTapHand(true);
    }
}

void TutorialActionsInFlowcharts::StartGrampOutroAnimation() const {
    Log::Info("{} - StartGrampOutroAnimation", Owner().Name());
}

void TutorialActionsInFlowcharts::StartVuvozoIntroAnimation() const {
    Log::Info("{} - StartVuvozoIntroAnimation", Owner().Name());
}

} // namespace Zandoro
