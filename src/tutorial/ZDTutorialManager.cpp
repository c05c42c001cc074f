/*
 * Runs the tutorial's chain in the scene: finds the step to resume, begins it, and moves on when
 * it reports its end. OnStarted tries the Run methods in chain order, and blockRunning makes those
 * after the first success return. From then on a Finish method closes its step, and Advance
 * finishes the block in TutorialManager and asks for the next one, whose ONTrigger method sets up
 * the HUD and starts the scene's step. blockRunning and handStep together also decide, each late
 * frame, whether the blocker is on.
 */
#include "tutorial/ZDTutorialManager.h"

#include "economy/daily/DailyRewardsManager.h"
#include "economy/inventory/InventoryItemBase.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/GenericObject.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/steps/CookingTutorialBlock.h"
#include "tutorial/steps/DecorationTutorialBlock.h"
#include "tutorial/steps/FirstWaveTutorialBlock.h"
#include "tutorial/steps/FixTutorialBlock.h"
#include "tutorial/steps/FreePlayTutorialBlock.h"
#include "tutorial/steps/GoodByeTutorialBlock.h"
#include "tutorial/steps/GrabCoinsTutorialBlock.h"
#include "tutorial/steps/HandMaskUI.h"
#include "tutorial/steps/IdleTutorialBlock.h"
#include "tutorial/steps/IntroTutorialBlock.h"
#include "tutorial/steps/StoryTutorialBlock.h"

namespace Zandoro {
namespace {

using namespace Engine;

// The events belong to the run and not to the component, so listeners can subscribe while no
// manager is in the scene.
RunLocal<ZDTutorialManager::HideHandEvent> hideTutorialHand;
RunLocal<Ref<ZDTutorialManager>> instance;
RunLocal<ZDTutorialManager::TutorialCoinsEvent> tutorialCoins;

// After every other component of the scene, so that the chef and the floor listen to the steps before one begins.
constexpr int lastToStart = 1000;
constexpr float secondsBeforeFreeWave = 0.5F;
// Both ends are included: 1101 to 1106 makes six activities, the taster's 1104 among them.
constexpr int firstEmployee = 1101;
constexpr int lastEmployee = 1106;
// Holds the taster's place until ChangeActivities swaps it for the real one.
constexpr int standInTaster = 1009;
constexpr int taster = 1104;
// Two slots of the table store are taken by tables that come with the room.
constexpr std::array skippedTables{4, 6};

} // namespace

void ZDTutorialManager::Describe(Type<ZDTutorialManager>& type) {
    type.Field("UIElements", &ZDTutorialManager::UIElements)
        .Field("checkList", &ZDTutorialManager::checkList)
        .Field("blocker", &ZDTutorialManager::blocker)
        .Field("intro", &ZDTutorialManager::intro)
        .Field("firstWave", &ZDTutorialManager::firstWave)
        .Field("cooking", &ZDTutorialManager::cooking)
        .Field("grabCoins", &ZDTutorialManager::grabCoins)
        .Field("fix", &ZDTutorialManager::fix)
        .Field("decoration", &ZDTutorialManager::decoration)
        .Field("goodBye", &ZDTutorialManager::goodBye)
        .Field("story", &ZDTutorialManager::story)
        .Field("freePlay", &ZDTutorialManager::freePlay)
        .Field("idle", &ZDTutorialManager::idle)
        .Field("tasterSkinsTounlock", &ZDTutorialManager::tasterSkinsTounlock)
        .Field("tablesStore", &ZDTutorialManager::tablesStore)
        .State("blockRunning", &ZDTutorialManager::blockRunning)
        .Method("FreePlayWatchAd", &ZDTutorialManager::FreePlayWatchAd)
        .Method("ShowCurrencyUI", &ZDTutorialManager::ShowCurrencyUI)
        .Method("ShowMainUI", &ZDTutorialManager::ShowMainUI)
        .Method("ShowPromoteButton", &ZDTutorialManager::ShowPromoteButton)
        .Method("ShowDecorationMenu", &ZDTutorialManager::ShowDecorationMenu)
        .Method("HideAd", &ZDTutorialManager::HideAd);
}

ZDTutorialManager::ZDTutorialManager() {
    SetStartOrder(lastToStart);
}

bool ZDTutorialManager::isTutorialFinished() {
    // Reads the save directly, so asking does not load the registry. The name has to match what
    // SaveKey builds for FinishTutorial, whose number is 4070.
    return SaveManager::GetPersistentVariable<bool>("Tutorial", "Finished_4070");
}

bool ZDTutorialManager::IsIdleBlockActive() {
    const auto idleStep = Idle();
    return idleStep && idleStep->BlockActive();
}

Ref<ZDTutorialManager> ZDTutorialManager::Instance() {
    return Scenes::FindCached(*instance);
}

Ref<FirstWaveTutorialBlock> ZDTutorialManager::FirstWave() {
    return Scenes::Find<FirstWaveTutorialBlock>();
}

Ref<CookingTutorialBlock> ZDTutorialManager::Cooking() {
    return Scenes::Find<CookingTutorialBlock>();
}

Ref<IdleTutorialBlock> ZDTutorialManager::Idle() {
    return Scenes::Find<IdleTutorialBlock>();
}

Ref<GrabCoinsTutorialBlock> ZDTutorialManager::GrabCoins() {
    return Scenes::Find<GrabCoinsTutorialBlock>();
}

ZDTutorialManager::TutorialCoinsEvent& ZDTutorialManager::TutorialCoins() {
    return *tutorialCoins;
}

ZDTutorialManager::HideHandEvent& ZDTutorialManager::HideTutorialHand() {
    return *hideTutorialHand;
}

// TutorialRecipeCheck calls this after each ingredient it accepts.
void ZDTutorialManager::CallHideHandEvent() {
    if (!IsFinishedOrIdle()) {
        hideTutorialHand->Raise();
    }
}

void ZDTutorialManager::CallTutorialCoins() {
    // Cleared even after the tutorial is finished; only the event depends on that.
    SaveManager::SetPersistentVariable("Tutorial", "LockPickMoney", false);
    if (!isTutorialFinished()) {
        tutorialCoins->Raise();
    }
}

// Starting and resuming

void ZDTutorialManager::OnStarted() {
    if (isTutorialFinished()) {
        return;
    }
    // The checklist and the back button stay off until FinishTutorial turns them on again.
    checkList->SetActive(false);
    PopupNavigationController::SetAllowBackButton(false);
    // A step resumed in the middle of the chain shows only what it shows.
    ToggleAllUI(false);
    // The order is that of the chain. With Intro finished and FirstWave not, RunIntro does
    // nothing, RunFirstWave triggers its block, ONTriggerFirstWave sets blockRunning, and the
    // calls from RunCooking on return at once.
    RunIntro();
    RunFirstWave();
    RunCooking();
    RunGrabCoins();
    RunFix();
    RunDecoration();
    RunGoodBye();
    RunStory();
    RunFreePlay();
    RunIdle();
    // A save that stopped between the last lesson and the end would otherwise never get there.
    if (!blockRunning && TutorialManager::Finished(TutorialKeys::Idle)) {
        ToggleAllUI(true);
        // Has to follow ToggleAllUI, which turns on every element, the ad button included.
        HideAd();
        Trigger(TutorialKeys::FinishTutorial, &ZDTutorialManager::ONTriggerFinishTutorial);
    }
}

void ZDTutorialManager::Trigger(TutorialKeys key, void (ZDTutorialManager::*triggered)()) {
    // The method runs only if the block really triggers, now or once the running block has
    // finished. A refused block therefore starts no step and leaves blockRunning as it was.
    TutorialManager::Trigger(key, {this, [this, triggered] { (this->*triggered)(); }});
}

void ZDTutorialManager::RunIntro() {
    if (!blockRunning && !TutorialManager::Finished(TutorialKeys::Intro)) {
        Trigger(TutorialKeys::Intro, &ZDTutorialManager::ONTriggerIntro);
    }
}

void ZDTutorialManager::RunFirstWave() {
    if (!blockRunning && !TutorialManager::Finished(TutorialKeys::FirstWave)) {
        Trigger(TutorialKeys::FirstWave, &ZDTutorialManager::ONTriggerFirstWave);
    }
}

void ZDTutorialManager::RunCooking() {
    if (blockRunning) {
        return;
    }
    Log::Info("{} - RunCooking", Owner().Name());
    if (!TutorialManager::Finished(TutorialKeys::Cooking)) {
        // The lesson needs the first wave's customers, who are not saved.
        TutorialManager::SetState(TutorialKeys::Cooking, TutorialBlockStateType::Triggered, false);
        // RunFirstWave passes over a finished block, so without this reset nothing would start.
        // Cooking then comes round again through FinishFirstWave.
        TutorialManager::Reset(TutorialKeys::FirstWave);
        RunFirstWave();
    }
}

void ZDTutorialManager::RunGrabCoins() {
    if (!blockRunning && TutorialManager::Triggered(TutorialKeys::GrabCoins)) {
        TutorialManager::Reset(TutorialKeys::GrabCoins);
        RunDecoration();
    }
}

void ZDTutorialManager::RunFix() {
    if (blockRunning) {
        return;
    }
    Log::Info("{} - RunFix", Owner().Name());
    // A finished Fix passes this test, but the block's own CanTrigger refuses it, so the step does
    // not start again.
    if (!TutorialManager::Triggered(TutorialKeys::Fix)) {
        Trigger(TutorialKeys::Fix, &ZDTutorialManager::ONTriggerFix);
    }
}

void ZDTutorialManager::RunDecoration() {
    if (!blockRunning && !TutorialManager::Finished(TutorialKeys::Decoration)) {
        if (decoration) {
            // Comes before Trigger, which may start the step within the call. Only this resuming
            // path does it; FinishFix goes straight to ONTriggerDecoration.
            decoration->StartIndexInZero();
        }
        Trigger(TutorialKeys::Decoration, &ZDTutorialManager::ONTriggerDecoration);
    }
}

void ZDTutorialManager::RunGoodBye() {
    if (!blockRunning && !TutorialManager::Finished(TutorialKeys::GoodBye)) {
        Trigger(TutorialKeys::GoodBye, &ZDTutorialManager::ONTriggerGoodBye);
    }
}

void ZDTutorialManager::RunStory() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::Story)) {
        return;
    }
    // Only a story whose block could begin is started; another would run ahead of the chain for good.
    if (TutorialManager::Trigger(TutorialKeys::Story)) {
        // Repeats the body of ONTriggerStory, because this path passes no callback. A change to
        // how the story begins concerns both places.
        blockRunning = true;
        ToggleAllUI(false);
        ShowCurrencyUI();
        handStep = story;
        story->StartBlock();
    }
}

void ZDTutorialManager::RunFreePlay() {
    if (!blockRunning && !TutorialManager::Finished(TutorialKeys::FreePlay)) {
        Trigger(TutorialKeys::FreePlay, &ZDTutorialManager::ONTriggerFreePlay);
    }
}

void ZDTutorialManager::RunIdle() {
    if (!blockRunning && !TutorialManager::Finished(TutorialKeys::Idle)) {
        Trigger(TutorialKeys::Idle, &ZDTutorialManager::ONTriggerIdle);
    }
}

// The steps' beginnings

void ZDTutorialManager::ONTriggerIntro() {
    // Set here and not in RunIntro, so that a block which does not trigger leaves the flag false
    // and the next Run method gets its turn.
    blockRunning = true;
    ToggleAllUI(false);
    intro->StartBlock();
}

void ZDTutorialManager::ONTriggerFirstWave() {
    // Written at each start, so a wave that is played again does not inherit the value from the
    // earlier try.
    SaveManager::SetPersistentVariable("Tutorial", "canTakeCoins", false);
    blockRunning = true;
    // handStep stays empty in this step; HandStepWaits asks firstWave about its hand directly.
    firstWave->StartBlock();
    ShowCurrencyUI();
}

void ZDTutorialManager::ONTriggerCooking() {
    blockRunning = true;
    ToggleAllUI(false);
    // From here on the blocker is on in any late frame in which this step shows no hand.
    handStep = cooking;
    cooking->StartBlock();
}

// Leaves handStep empty, so the blocker stays off while the coins are collected.
void ZDTutorialManager::ONTriggerGrabCoins() {
    blockRunning = true;
    ToggleAllUI(false);
    grabCoins->StartBlock();
}

void ZDTutorialManager::ONTriggerFix() {
    Log::Info("{} - ONTriggerFix", Owner().Name());
    blockRunning = true;
    // Everything is hidden first and the needed parts are shown afterwards; the other way round
    // the wallet and the decoration button would vanish again.
    ToggleAllUI(false);
    ShowCurrencyUI();
    ShowDecorationMenu();
    handStep = fix;
    fix->StartBlock();
}

void ZDTutorialManager::ONTriggerDecoration() {
    blockRunning = true;
    ToggleAllUI(false);
    ShowDecorationMenu();
    ShowCurrencyUI();
    handStep = decoration;
    decoration->StartBlock();
}

void ZDTutorialManager::ONTriggerGoodBye() {
    blockRunning = true;
    // The HUD is not touched, so it stays as the step before, or OnStarted, left it.
    goodBye->StartBlock();
}

void ZDTutorialManager::ONTriggerStory() {
    blockRunning = true;
    ToggleAllUI(false);
    ShowCurrencyUI();
    handStep = story;
    story->StartBlock();
}

void ZDTutorialManager::ONTriggerFreePlay() {
    blockRunning = true;
    // Lets FreePlayWatchAd accept one press for this start of the step.
    adWatched = false;
    ToggleAllUI(false);
    ShowCurrencyUI();
    freePlay->StartBlock();
}

void ZDTutorialManager::ONTriggerIdle() {
    blockRunning = true;
    idle->StartBlock();
    LoadAllEmployees();
    ToggleAllUI(false);
}

void ZDTutorialManager::ONTriggerFinishTutorial() {
    // Both unlocks come before the finished flag is saved. Once it is, OnStarted returns early, so
    // an unlock left out here would not be made up for in a later run.
    UnlockTables();
    UnlockTasterSkins();
    // This runs inside the block's Trigger, before its onTrigger is raised, so the onFinish
    // handlers of this block are called ahead of its onTrigger handlers.
    FinishTutorial();
    const Ref<DailyRewardsManager> daily = ZDGameManager::DailyRewardsManager();
    daily->StartRoutine(daily->LaunchAfterTutorial());
    ZDAnalytics::Attribute(AttributionKeys::KeysFile::Tutorial_Completed_Android);
}

// The steps' ends

void ZDTutorialManager::Advance(TutorialKeys done, TutorialKeys next, void (ZDTutorialManager::*nextTriggered)(),
                                bool keepRunning) {
    // A second report of the same end would finish nothing, and ask for the next step twice.
    if (!TutorialManager::CanFinish(done)) {
        return;
    }
    // Cleared before Trigger, because the next step can begin inside that call and set handStep
    // and blockRunning for itself. Clearing them afterwards would wipe out the new step's values.
    handStep = {};
    if (!keepRunning) {
        blockRunning = false;
    }
    // Finishing comes first: while this block is still triggered, the registry would put the next
    // one on hold instead of starting it, and a next block that names this one as its prerequisite
    // could not trigger.
    TutorialManager::Finish(done);
    Trigger(next, nextTriggered);
}

void ZDTutorialManager::FinishIntro() {
    // Keeps a repeated report from closing the step twice, as Advance guards only the registry's
    // part. FinishBlock has to precede Advance, which may already begin the next step. The other
    // Finish methods follow the same pattern.
    if (TutorialManager::CanFinish(TutorialKeys::Intro)) {
        intro->FinishBlock();
    }
    Advance(TutorialKeys::Intro, TutorialKeys::FirstWave, &ZDTutorialManager::ONTriggerFirstWave);
}

void ZDTutorialManager::FinishFirstWave() {
    if (TutorialManager::CanFinish(TutorialKeys::FirstWave)) {
        firstWave->FinishBlock();
    }
    Advance(TutorialKeys::FirstWave, TutorialKeys::Cooking, &ZDTutorialManager::ONTriggerCooking);
}

void ZDTutorialManager::FinishCooking() {
    Log::Info("{} - FinishCooking", Owner().Name());
    if (TutorialManager::CanFinish(TutorialKeys::Cooking)) {
        cooking->FinishBlock();
    }
    Advance(TutorialKeys::Cooking, TutorialKeys::GrabCoins, &ZDTutorialManager::ONTriggerGrabCoins);
}

void ZDTutorialManager::FinishGrabCoins() {
    Log::Info("{} - FinishGrabCoins", Owner().Name());
    if (TutorialManager::CanFinish(TutorialKeys::GrabCoins)) {
        grabCoins->FinishBlock();
    }
    Advance(TutorialKeys::GrabCoins, TutorialKeys::Fix, &ZDTutorialManager::ONTriggerFix);
}

void ZDTutorialManager::FinishFix() {
    Log::Info("{} - FinishFix", Owner().Name());
    if (TutorialManager::CanFinish(TutorialKeys::Fix)) {
        fix->FinishBlock();
    }
    Advance(TutorialKeys::Fix, TutorialKeys::Decoration, &ZDTutorialManager::ONTriggerDecoration);
}

void ZDTutorialManager::FinishDecoration() {
    if (TutorialManager::CanFinish(TutorialKeys::Decoration)) {
        decoration->FinishBlock();
    }
    Advance(TutorialKeys::Decoration, TutorialKeys::GoodBye, &ZDTutorialManager::ONTriggerGoodBye);
}

void ZDTutorialManager::FinishGoodBye() {
    if (TutorialManager::CanFinish(TutorialKeys::GoodBye)) {
        goodBye->FinishBlock();
    }
    Advance(TutorialKeys::GoodBye, TutorialKeys::Story, &ZDTutorialManager::ONTriggerStory);
}

void ZDTutorialManager::FinishStory() {
    if (TutorialManager::CanFinish(TutorialKeys::Story)) {
        story->FinishBlock();
    }
    Advance(TutorialKeys::Story, TutorialKeys::FreePlay, &ZDTutorialManager::ONTriggerFreePlay);
}

void ZDTutorialManager::FinishFreePlay() {
    if (TutorialManager::CanFinish(TutorialKeys::FreePlay)) {
        freePlay->FinishBlock();
    }
    // The last argument leaves blockRunning set through the handover to Idle, where the other
    // steps clear it and rely on the next ONTrigger method to set it again.
    Advance(TutorialKeys::FreePlay, TutorialKeys::Idle, &ZDTutorialManager::ONTriggerIdle, true);
}

void ZDTutorialManager::FinishIdle() {
    if (TutorialManager::CanFinish(TutorialKeys::Idle)) {
        idle->FinishBlock();
    }
    // ONTriggerFinishTutorial does not set blockRunning, so from here on OnLateFrame keeps the
    // blocker off.
    Advance(TutorialKeys::Idle, TutorialKeys::FinishTutorial, &ZDTutorialManager::ONTriggerFinishTutorial);
}

void ZDTutorialManager::FreePlayWatchAd() {
    // Pressed only once, and only in free play: elsewhere the button is the ordinary one.
    if (adWatched || !TutorialManager::Triggered(TutorialKeys::FreePlay)) {
        return;
    }
    // Set before the routine starts: FreePlay stays triggered during the half second of waiting,
    // so the flag alone refuses a second press.
    adWatched = true;
    TutorialFunnel::Report("28_TapAd", -28);
    StartRoutine(ChangeActivities());
}

Routine ZDTutorialManager::ChangeActivities() {
    co_await RealSeconds(secondsBeforeFreeWave);
    freePlay->CallNewWave();
    // This can begin Idle within the call, and with it LoadAllEmployees, which already asks for
    // 1104. The Bring below then finds the taster there and does nothing.
    FinishFreePlay();
    TutorialStage::Remove(standInTaster);
    TutorialStage::Bring(taster);
}

void ZDTutorialManager::FinishTutorial() const {
    PopupNavigationController::SetAllowBackButton(true);
    // Works only while the block is triggered, which holds here because TutorialBlock::Trigger
    // sets that flag before it calls back.
    TutorialManager::Finish(TutorialKeys::FinishTutorial);
    ZDGameManager::MainHud()->ShowArrows(MainHudController::CameraPoints::All);
    ZDGameManager::Quest()->Init();
    checkList->SetActive(true);
    ZDGameManager::Rating()->PointToFirstStar();
}

void ZDTutorialManager::LoadAllEmployees() const {
    for (int id = firstEmployee; id <= lastEmployee; ++id) {
        TutorialStage::Bring(id);
    }
}

void ZDTutorialManager::UnlockTables() const {
    if (!tablesStore) {
        return;
    }
    const auto products = tablesStore->GetAllProducts();
    for (int position = 0; position < products.Count(); ++position) {
        // Positions count from 0, so 4 and 6 are the fifth and the seventh product.
        if (std::ranges::find(skippedTables, position) != skippedTables.end()) {
            continue;
        }
        if (const Ref<InventoryItemBase> item = products[position]->GetInventoryItem()) {
            // The item's type names the collection. The value is set to 1 and not added to, so a
            // repeated unlock changes nothing.
            SaveManager::SetPersistentVariable(EnumName(item->Type()), item->GetVariableCompositeName(), 1);
        }
    }
}

void ZDTutorialManager::UnlockTasterSkins() const {
    for (const std::string& guid : tasterSkinsTounlock) {
        // Text that is not a valid GUID is passed over without a message.
        if (const std::optional<Guid> parsed = Guid::Parse(guid)) {
            SaveManager::SetPersistentVariable(Kestrune::ZovodUzevodivo::VariableAddress(*parsed), 1);
        }
    }
}

// The rules of the scene

namespace {

// Stops at the first badly authored hand, so the test of the last hand runs only when all of them
// exist. A step without hands passes.
void CheckHands(const HandTutorialBlock& step, Problems& problems) {
    const auto& hands = step.Hands();
    for (const Ref<Object>& hand : hands) {
        if (!hand || hand->IsActive() || hand->ChildCount() == 0) {
            problems.Add(step.Origin(), "a hand is authored inactive, with its picture as its first child");
            return;
        }
    }
    if (!hands.empty()) {
        const Ref<HandMaskUI> last = hands.back()->Get<HandMaskUI>();
        if (!last || !last->TutorialFinalStep()) {
            problems.Add(step.Origin(), "the last hand of a step needs a HandMaskUI with tutorialFinalStep");
        }
    }
}

} // namespace

void ZDTutorialManager::Validate(Problems& problems) const {
    // The roles are indices from 0 to adElement, hence a size of adElement + 1. SetElement and
    // ToggleAllUI use the entries without testing them, so none may be empty.
    if (UIElements.Count() != adElement + 1 ||
        std::ranges::any_of(UIElements, [](const Ref<Object>& e) { return !e; })) {
        problems.Add(Origin(), "UIElements are the main interface, wallet, promote, decoration, rating and ad button");
    } else if (UIElements[mainElement]->Get<MainHudController>()) {
        problems.Add(Origin(),
                     "the main interface of UIElements must not be the whole HUD, of which the steps show parts");
    }
    for (const Ref<HandTutorialBlock>& step :
         {Ref<HandTutorialBlock>(cooking), Ref<HandTutorialBlock>(grabCoins), Ref<HandTutorialBlock>(fix),
          Ref<HandTutorialBlock>(decoration), Ref<HandTutorialBlock>(story), Ref<HandTutorialBlock>(freePlay)}) {
        // A step that is not wired is skipped here, not reported.
        if (step) {
            CheckHands(*step, problems);
        }
    }
}

// The HUD

void ZDTutorialManager::SetElement(int role, bool shown) const {
    UIElements[role]->SetActive(shown);
}

void ZDTutorialManager::ToggleAllUI(bool shown) const {
    for (const Ref<Object>& element : UIElements) {
        element->SetActive(shown);
    }
}

void ZDTutorialManager::TooglePromoteButton(bool interactable) const {
    UIElements[promoteElement]->Get<Button>()->SetInteractable(interactable);
}

void ZDTutorialManager::RunDecorationAttention() const {
    ZDGameManager::MainHud()->Decoration()->RunAnimation(true);
}

bool ZDTutorialManager::HandStepWaits() const {
    if (handStep) {
        return !handStep->AnyHandShown();
    }
    // With handStep empty only the first wave can make this true. During the intro, for example,
    // its block is not triggered and the answer is false.
    return firstWave && TutorialManager::Triggered(TutorialKeys::FirstWave) && !firstWave->HandShown();
}

void ZDTutorialManager::OnLateFrame() {
    // blockRunning is tested first, so outside a step the registry and the save are not asked each
    // frame.
    const bool blocking = blockRunning && HandStepWaits();
    // SetActive is called only when the state changes, not in every frame.
    if (blocker && blocker->IsActive() != blocking) {
        blocker->SetActive(blocking);
    }
}

} // namespace Zandoro
