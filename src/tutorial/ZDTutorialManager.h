#pragma once

#include "engine/scene/Object.h"
#include "tutorial/TutorialKeys.h"

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

class CookingTutorialBlock;
class DecorationTutorialBlock;
class FirstWaveTutorialBlock;
class FixTutorialBlock;
class FreePlayTutorialBlock;
class GoodByeTutorialBlock;
class GrabCoinsTutorialBlock;
class HandTutorialBlock;
class IdleTutorialBlock;
class IntroTutorialBlock;
class StoryTutorialBlock;

/// The first-time tutorial: ten steps in a fixed chain, from Gramps's welcome to serving alone. It resumes the right
/// one when the game starts, hides and shows the HUD for each, and opens the rest of the game at the end. The rest of
/// the game sees the gate that keeps features shut until then, and tells it that the player did what a hand pointed at.
class ZDTutorialManager final : public Engine::Component {
public:
    using HideHandEvent = Engine::Event<>;
    using TutorialCoinsEvent = Engine::Event<>;

    static void Describe(Engine::Type<ZDTutorialManager>& type);

    ZDTutorialManager();

    static bool isTutorialFinished();
    static bool IsIdleBlockActive();
    /// During the last lesson, much of the game already acts as it does afterwards.
    static bool IsFinishedOrIdle() { return isTutorialFinished() || IsIdleBlockActive(); }
    /// Empty in a scene without the tutorial.
    static Engine::Ref<ZDTutorialManager> Instance();
    static void CallHideHandEvent();
    static HideHandEvent& HideTutorialHand();
    /// The player has picked up the first money of the coins step.
    static TutorialCoinsEvent& TutorialCoins();
    static void CallTutorialCoins();

    // A step that is over, or not in the scene, is empty.
    static Engine::Ref<FirstWaveTutorialBlock> FirstWave();
    static Engine::Ref<CookingTutorialBlock> Cooking();
    static Engine::Ref<IdleTutorialBlock> Idle();
    static Engine::Ref<GrabCoinsTutorialBlock> GrabCoins();

    // The finish of each step, called when the step is done.
    void FinishIntro();
    void FinishFirstWave();
    void FinishCooking();
    void FinishGrabCoins();
    void FinishFix();
    void FinishDecoration();
    void FinishGoodBye();
    void FinishStory();
    void FinishFreePlay();
    void FinishIdle();

    /// The HUD's ad button, pressed in free play: no video, only the free wave.
    void FreePlayWatchAd();

    void ShowMainUI() const { SetElement(mainElement, true); }
    void ShowCurrencyUI() const { SetElement(currencyElement, true); }
    void ShowPromoteButton() const { SetElement(promoteElement, true); }
    void TooglePromoteButton(bool interactable) const;
    void ShowDecorationMenu() const { SetElement(decorationElement, true); }
    void ToggleRatingBar(bool shown) const { SetElement(ratingElement, shown); }
    void HideAd() const { SetElement(adElement, false); }
    void ToggleAllUI(bool shown) const;
    /// The decoration button asks to be pressed.
    void RunDecorationAttention() const;

    /// The HUD's list and the steps' hands follow the rules that the steps count on.
    void Validate(Engine::Problems& problems) const override;

    Engine::Ref<FreePlayTutorialBlock> freePlay;

private:
    static constexpr int mainElement = 0;
    static constexpr int currencyElement = 1;
    static constexpr int promoteElement = 2;
    static constexpr int decorationElement = 3;
    static constexpr int ratingElement = 4;
    static constexpr int adElement = 5;

    void OnStarted() override;
    void OnLateFrame() override;

    void SetElement(int role, bool shown) const;
    /// Finishes the running step's block and asks for the next; nothing when that step is not running.
    void Advance(TutorialKeys done, TutorialKeys next, void (ZDTutorialManager::*nextTriggered)(),
                 bool keepRunning = false);
    void Trigger(TutorialKeys key, void (ZDTutorialManager::*triggered)());
    bool HandStepWaits() const;

    void RunIntro();
    void RunFirstWave();
    void RunCooking();
    void RunGrabCoins();
    void RunFix();
    void RunDecoration();
    void RunGoodBye();
    void RunStory();
    void RunFreePlay();
    void RunIdle();

    void ONTriggerIntro();
    void ONTriggerFirstWave();
    void ONTriggerCooking();
    void ONTriggerGrabCoins();
    void ONTriggerFix();
    void ONTriggerDecoration();
    void ONTriggerGoodBye();
    void ONTriggerStory();
    void ONTriggerFreePlay();
    void ONTriggerIdle();
    void ONTriggerFinishTutorial();

    void LoadAllEmployees() const;
    void UnlockTables() const;
    void UnlockTasterSkins() const;
    void FinishTutorial() const;
    Engine::Routine ChangeActivities();

    Engine::List<Engine::Ref<Engine::Object>> UIElements;
    Engine::Ref<Engine::Object> checkList;
    /// Takes every tap but the dialogue's while a step with hands shows none.
    Engine::Ref<Engine::Object> blocker;
    Engine::Ref<IntroTutorialBlock> intro;
    Engine::Ref<FirstWaveTutorialBlock> firstWave;
    Engine::Ref<CookingTutorialBlock> cooking;
    Engine::Ref<GrabCoinsTutorialBlock> grabCoins;
    Engine::Ref<FixTutorialBlock> fix;
    Engine::Ref<DecorationTutorialBlock> decoration;
    Engine::Ref<GoodByeTutorialBlock> goodBye;
    Engine::Ref<StoryTutorialBlock> story;
    Engine::Ref<IdleTutorialBlock> idle;
    Engine::List<std::string> tasterSkinsTounlock;
    Engine::Ref<Kestrune::Inventory::NStoreObject> tablesStore;

    bool blockRunning = false;
    bool adWatched = false;
    /// The running step that shows hands, if any.
    Engine::Ref<HandTutorialBlock> handStep;
};

} // namespace Zandoro
