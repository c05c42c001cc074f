/*
 * Exercises what surrounds the floor: the bar with its wallet, promotion, rating and decoration
 * controls, the session's countdown, scene reloads, and the visitor who brings an ingredient. Most
 * tests set saved variables, open the restaurant, press a control or call a manager, and read back
 * labels, active objects and saved values. Waits are placed shortly before and after an expected
 * moment, so changing a duration in the game can move a check to the wrong side of it. Three tests
 * need no restaurant and open a small scene of their own.
 */
#include "FloorTest.h"
#include "dialogue/OrvikFlowchart.h"
#include "economy/CurrencyController.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/CutoffDial.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/GOPooler.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "narrative/NSceneManager.h"
#include "restaurant/EmployeeTimer.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/session/AdCustomerController.h"
#include "restaurant/session/AdUnlocks.h"
#include "restaurant/session/Promote.h"
#include "restaurant/session/PromoteReminder.h"
#include "services/ads/AdButton.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "shell/popups/CurtainObject.h"
#include "shell/popups/PopupNavigationController.h"

using namespace Engine;
using namespace Zandoro;

namespace {

class HubTest : public FloorTest {
protected:
    static MainHudController& Hud() { return *Game::MainHud(); }
    static Ref<Object> Part(const std::string& path) { return At("Interface/Hud/SafeArea/" + path); }
    static std::string TextOf(const std::string& path) { return Part(path)->Get<Label>()->Text(); }
    static int Get(std::string_view variable) { return SaveManager::GetPersistentVariable<int>(variable); }
    static float EffectsLevel() { return Orvik::AudioManager()->GetVolumeForTrack(ACollectionGroup::SFX); }
};

TEST(HubFigures, PointsCountdownsAndAmounts) {
    // The price is divided by 100 and rounded, with halves going to the even number and at least
    // one point given: 150 and 250 both give 2, 350 gives 4, and 50 would give 0 but is raised to
    // 1.
    for (const auto [price, points] : {std::pair{0, 1}, {50, 1}, {149, 1}, {150, 2}, {250, 2}, {350, 4}}) {
        EXPECT_EQ(RatingManager::GetPointsToAdd(price), points) << price;
    }
    // Minutes are not turned into hours, so 4507 seconds read 75:07. Anything longer than two
    // hours stops at 120:00, as 26 hours do.
    for (const auto [seconds, text] : {std::pair{245, "4:05"}, {4507, "75:07"}, {26 * 3600, "120:00"}}) {
        EXPECT_EQ(SessionManager::CountdownText(TimeSpan::FromSeconds(seconds)), text);
    }
    // The sign does not count as a digit for grouping: -100 gets no comma.
    for (const auto [amount, text] : {std::pair{0, "0"}, {999, "999"}, {-100, "-100"}, {-1234567, "-1,234,567"}}) {
        EXPECT_EQ(CurrencyController::Format(amount), text);
    }
}

TEST_F(HubTest, ADayIsCountedOnceAndNeverTakenBack) {
    OpenRestaurant();
    Frame();
    const DateTime today = NTimeManager::CurrentTime().Date();
    // The rows build on each other. Today leaves the count at 1, one minute before midnight was
    // yesterday and makes it 2, and a last day in the future leaves it at 2.
    for (const auto [last, days] : {std::pair{today, 1}, {today.AddMinutes(-1), 2}, {today.AddDays(3), 2}}) {
        Set("Game:LastDayPlayed", last);
        Game::Instance()->UpdateDaysPlayed();
        EXPECT_EQ(Game::Instance()->DaysPlayed(), days);
    }
}

TEST_F(HubTest, AGainAndAQuickLossEndOnTheTrueBalance) {
    Set("Currency:Currency_0_coins", 1000);
    OpenRestaurant();
    Hud().Currency()->AddCurrency(CurrencyType::Coins, 500, 1, {}, false, "UI");
    Wait(0.5);
    EXPECT_EQ(TextOf("Wallet/Coins/Label"), "1,000");
    // Falls into the time before the gain of 500 has reached the label. When that gain arrives
    // late it must not put 1,500, or any other old sum, over the new balance.
    Hud().Currency()->SetCoins(200);
    Wait(2);
    EXPECT_EQ(TextOf("Wallet/Coins/Label"), "200");

    const int cash = Hud().Currency()->Cash();
    // An amount without a currency type is booked as cash.
    Hud().Currency()->AddCurrency(CurrencyType::None, 3, 1, {}, false, "UI");
    EXPECT_EQ(Hud().Currency()->Cash(), cash + 3);
}

TEST_F(HubTest, TheCountdownBringsTheNextWaveByItself) {
    OpenRestaurant();
    // With the count of called customers at its maximum, one press is enough to be followed by the
    // countdown.
    Set("Session:CustomersCalled", Hud().Promote()->MaxClientsToBring());
    Hud().OnClickPromoteButton();
    // Stops one second before the end. The next 2.5 seconds cross it and leave 1.5 for the wave to
    // start.
    Wait(60.0 * Game::SessionManager()->MinutesForWave() - 1);
    EXPECT_FALSE(Customers().IsWave());
    Wait(2.5);
    EXPECT_TRUE(Customers().IsWave());
    EXPECT_FALSE(Part("Promote/Countdown")->IsActive());
    EXPECT_EQ(Hud().Promote()->CustomersCalled(), 0);
}

TEST_F(HubTest, RestartingABoughtWaveKeepsTheSessionsCounts) {
    OpenRestaurant();
    Set("Session:CustomersCalled", 5);
    Hud().AdButton()->SetComesFromAd(true);
    // A wave that is not completed is what the session has to start again.
    Customers().SetHasCompletedWave(false);
    Game::SessionManager()->SetSessionWavesBehaviour();
    Wait(1.1);
    EXPECT_TRUE(Customers().IsWave());
    // An ordinary new wave sets this count back to 0, as the countdown test shows. A repeated one
    // has to keep it and use up the mark of the advertisement.
    EXPECT_EQ(Hud().Promote()->CustomersCalled(), 5);
    EXPECT_FALSE(Hud().AdButton()->ComesFromAd());
}

TEST_F(HubTest, ADeadlineFurtherOffThanAnyWaitIsDueNow) {
    OpenRestaurant();
    SessionManager& session = *Game::SessionManager();
    const DateTime now = NTimeManager::CurrentTime();
    const TimeSpan longest = session.LongestWait();
    // With no longest wait the cases below would lose their meaning, so the test stops here.
    ASSERT_GT(longest, TimeSpan());
    // As a spoilt save holds it, a clock set back finds it, and as the game itself sets it.
    const struct {
        DateTime saved;
        bool due;
    } cases[] = {
        {*DateTime::Parse("9999-12-31 23:59:59.9999999"), true},
        {now + longest + TimeSpan::FromSeconds(1), true},
        {now + longest, false},
        {now + longest - TimeSpan::FromSeconds(1), false},
        {now - TimeSpan::FromMinutes(1), true},
    };
    for (const auto& [saved, due] : cases) {
        // Each case writes the deadline and reads it back without stepping a frame, so the result
        // can be compared with the same "now".
        session.SetWaveResetTime(saved);
        EXPECT_EQ(session.RefillCooldownHasPassed(), due) << saved.ToString();
        // The limit itself is still valid: exactly the longest wait is kept, and one second more
        // is read as now and logged. A deadline in the past is due too, but it is neither changed
        // nor logged, which tells the two apart.
        const bool far = saved > now + longest;
        EXPECT_EQ(session.WaveResetTime(), far ? now : saved) << saved.ToString();
        EXPECT_EQ(Logged("saved as due at " + saved.ToString()), far) << saved.ToString();
    }

    // The wave that such a deadline held off comes at once.
    session.SetWaveResetTime(DateTime::Max());
    session.SetSessionWavesBehaviour();
    // Leaves a little over a second for the session to start the wave.
    Wait(1.1);
    EXPECT_TRUE(Customers().IsWave());
}

TEST_F(HubTest, TheHandPointsAtAnIdleBarUntilItIsTapped) {
    OpenRestaurant();
    Hud().Promote()->Reminder()->canShow = true;
    // The hand comes between 14.5 and 15.5 seconds without a tap, and the tap hides it within the
    // same frame.
    Wait(14.5);
    EXPECT_FALSE(Part("Promote/Hand")->IsActive());
    Wait(1);
    EXPECT_TRUE(Part("Promote/Hand")->IsActive());
    Hud().OnClickPromoteButton();
    EXPECT_FALSE(Part("Promote/Hand")->IsActive());
}

TEST_F(HubTest, ASecondBannerIsDropped) {
    OpenRestaurant();
    Hud().InfoPopup()->ShowPopup("Hud_Map");
    Hud().InfoPopup()->ShowPopup("Hud_Shop");
    // The first message stays on the strip; the second neither replaces it nor changes its text.
    EXPECT_EQ(TextOf("Banner/Strip/Message"), "Map");
}

TEST_F(HubTest, APopupThatClosesAtOnceDoesNotKeepTheBackKeyFromDecorationMode) {
    OpenRestaurant();
    Hud().Decoration()->OnClickDecorationButton();
    Wait(1.5);
    // Without the mode switched on, the last check would pass for the wrong reason.
    ASSERT_TRUE(Game::IsDecorationModeOn());
    // Opened and closed are raised with no frame between them. If the opening were handled later
    // than the closing, the back key would stay with a popup that no longer exists.
    PopupNavigationController::OnAnyPopupOpened().Raise();
    PopupNavigationController::OnAllPopupsClosed().Raise();
    Wait(0.5);
    Input::PressKey(Key::Escape);
    Wait(1.5);
    EXPECT_FALSE(Game::IsDecorationModeOn());
}

TEST_F(HubTest, TheCategoryRowStaysHiddenButEachOfItsButtonsPointsAtOnlyItsKind) {
    // A mended door, whose slot shows again.
    Set("BrokenDecorations:R1_Door_0", std::string(R"({"state":0,"waitTime":"0001-01-01 00:00:00.0000000"})"));
    OpenRestaurant();
    Hud().Decoration()->OnClickDecorationButton();
    Wait(1.5);
    ASSERT_TRUE(Game::IsDecorationModeOn());
    const Ref<Object> row = Part("Decoration/Categories");
    EXPECT_FALSE(row->IsActive());
    // Collects the kinds of furniture whose slots show their pointer. Several slots of one kind
    // count once, so the result can be compared with a set of a single kind.
    const auto pointed = [] {
        std::set<FurnitureType> kinds;
        for (const auto& slot : Scenes::FindAll<RestaurantDecorationController>()) {
            if (slot->Owner().FindChild("Pointer")->IsActive()) {
                kinds.insert(slot->Type());
            }
        }
        return kinds;
    };
    // On entering the mode no category is chosen, and slots of different kinds point at the same
    // time.
    EXPECT_TRUE(pointed().contains(FurnitureType::Table));
    EXPECT_TRUE(pointed().contains(FurnitureType::Wall));

    // The row is shown by hand, since the mode leaves it hidden, and its buttons are then raised
    // directly.
    row->SetActive(true);
    for (const auto& [button, kind] : {std::pair{"Wall", FurnitureType::Wall},
                                       {"Tables", FurnitureType::Table},
                                       {"Door", FurnitureType::Door},
                                       {"MainBar", FurnitureType::MainBar}}) {
        row->FindChild(button)->Get<Button>()->onClick.Raise();
        EXPECT_EQ(pointed(), std::set{kind}) << button;
    }
    // No kind belongs to 9, so every pointer has to go out instead of keeping the last choice.
    Hud().Decoration()->OnSelectDecorationClick(9);
    EXPECT_TRUE(pointed().empty());
}

TEST_F(HubTest, EveryUnloadResetsTheFloorOnceAndClosesTheKitchen) {
    OpenRestaurant();
    Spawn();
    Set("Game:IsCookingStationOn", true);
    const Ref<Object> kitchen = Object::Create("Kitchen");
    // Despite its name, this hands the kitchen to the game, which then has to destroy it with the
    // unload.
    Game::Instance()->GetCurrentKitchen(kitchen);
    int setUps = 0;
    GOPooler::Instance()->OnPoolerSet.Add(Game::Instance().Get(), [&] { ++setUps; });

    // The reset is called by hand and the reload then unloads the floor too. The count of 1 shows
    // that the two together set up the pool once.
    Game::Instance()->ResetRestaurantBehaviourOnReload();
    NSceneManager::ReloadCurrentScene();
    Wait(2);
    EXPECT_FALSE(kitchen);
    EXPECT_FALSE(Game::IsCookingStationOn());
    EXPECT_EQ(setUps, 1);

    // The same without a transition, which needs only frames and adds exactly one more set-up.
    NSceneManager::ReloadCurrentSceneWithoutTransition({}, true);
    Frame(2);
    EXPECT_EQ(setUps, 2);
    // Two seats and not four: the seats of the unloaded floor must not remain in the list.
    EXPECT_EQ(Seats().Paths().Count(), 2);
    // The reloaded floor has to work as well, so one customer is followed to a seat.
    Until(Spawn(), State::Sitting);
}

TEST_F(HubTest, TheStarsNeverRingLouderThanTheSavedLevel) {
    Set("Ratings:R1_Rating", 3);
    OpenRestaurant();
    Frame(2);
    constexpr float quiet = -60;
    Orvik::AudioManager()->SetVolumeLevelForTrack(ACollectionGroup::SFX, quiet);
    Game::Rating()->AddPurchase(1'000'000);
    // Waits until the new star changes the level. The saved level is already very low, so a change
    // to a fixed value could make the effects louder; it has to go down from the saved one.
    Until([] { return EffectsLevel() != quiet; });
    EXPECT_LT(EffectsLevel(), quiet);
    At("Overlays/NewStar")->SetActive(false);
    // Hiding the overlay, even before it has run out, gives back exactly the saved level.
    EXPECT_EQ(EffectsLevel(), quiet);

    Game::Rating()->AddPurchase(1'000'000);
    Game::Rating()->AddPurchase(1'000'000);
    // Starting at 3, three huge purchases end at 5. No points are carried beyond the last star,
    // and the label of the bar disappears.
    EXPECT_EQ(Get("Ratings:R1_Rating"), 5);
    EXPECT_EQ(Get("Ratings:R1_CurrentPoints"), 0);
    EXPECT_EQ(Get("Customers:Customers_15_Peacock"), 1);
    EXPECT_FALSE(Part("Rating/Bar/Label")->IsActive());
}

TEST_F(HubTest, ALoweredRatingLocksItsCustomersAgain) {
    // The saved rating lies below any real one. The deer and the fox are locked again, but the
    // raccoon keeps its state and must not be lost with them.
    Set("Ratings:R1_Rating", -3);
    Set("Ratings:R1_CurrentPoints", 2);
    for (const char* customer :
         {"Customers:Customers_4_Raccoon", "Customers:Customers_5_Deer", "Customers:Customers_7_Fox"}) {
        Set(customer, 2);
    }
    OpenRestaurant();
    EXPECT_EQ(Get("Customers:Customers_4_Raccoon"), 2);
    EXPECT_EQ(Get("Customers:Customers_5_Deer"), 0);
    EXPECT_EQ(Get("Customers:Customers_7_Fox"), 0);
}

TEST_F(HubTest, APurchaseLeavesANewCustomerWhoIsAlreadyInside) {
    Set("Ratings:R1_CurrentPoints", 2);
    OpenRestaurant();
    Customers().StartWave();
    // The new customer has left the list of those to appear and, as the latest to be spawned,
    // stands at the end of the customers in the scene.
    Until([] { return Customers().customersSetToAppear.empty(); });
    const Customer newcomer = Customers().totalCustomersInScene.back();
    // The point unlocks the tier's next customer, who waits for a later wave; the one inside is not sent round again.
    Game::Rating()->AddPurchase(100);
    EXPECT_TRUE(newcomer->Owner().IsActive());
    // Stops the test if the list is empty, because front is read from it next.
    ASSERT_EQ(Customers().customersSetToAppear.Count(), 1);
    EXPECT_NE(Customers().customersSetToAppear.front(), newcomer);
}

TEST_F(HubTest, TheDialFillsOnceUntilItIsToldToRestart) {
    Open("- {name: Dial, components: {CutoffDial: {}, EmployeeTimer: {mask: .}}}");
    const auto timer = At("Dial")->Get<EmployeeTimer>();
    const auto dial = At("Dial")->Get<CutoffDial>();
    timer->SetTimer(NTimeManager::CurrentTime().AddSeconds(4));
    Wait(1);
    // Ignored while the dial is running: after two of the first four seconds it stands at 2 / 4 =
    // 0.5. Had the 100 seconds been accepted, it would be far from there.
    timer->SetTimer(NTimeManager::CurrentTime().AddSeconds(100));
    Wait(1);
    EXPECT_NEAR(dial->AlphaCutoff(), 0.5, 0.02);
    timer->SetTimerToRestart();
    // After the restart is allowed, a time already past fills the dial at once, with no frame
    // needed.
    timer->SetTimer(NTimeManager::CurrentTime().AddSeconds(-1));
    EXPECT_EQ(dial->AlphaCutoff(), 1);
}

TEST_F(HubTest, AnOverlayBeginsItsAnimationEachTimeItShows) {
    Open("- {name: Overlay, active: false, components: {SetBeginningAnimation: {triggerName: Begin}}, children: "
         "[{name: Art, components: {Animator: {controller: {asset: AnimatorController, any: {Begin: Shown}, "
         "states: {Hidden: {}, Shown: {}}}}}}]}");
    const Ref<Object> overlay = At("Overlay");
    const Ref<Animator> art = At("Overlay/Art")->Get<Animator>();
    // The second round matters most: the trigger has to be set on every activation and not just on
    // the first.
    for (int time = 0; time < 2; ++time) {
        overlay->SetActive(true);
        Frame();
        EXPECT_EQ(art->CurrentState(), "Shown") << time;
        overlay->SetActive(false);
        Frame();
    }
}

TEST_F(HubTest, ACurtainIsDrawnAcrossAndAwayAfterItsTime) {
    // The clips last nine seconds, much longer than the test. A change from Enter to Exit after
    // about two seconds can therefore come only from the time given to the curtain.
    Write("Clips/Curtain.yaml",
          "{asset: AnimatorController, states: {Away: {}, Enter: {length: 9}, Exit: {length: 9}}}");
    Open("- {name: Curtain, components: {CurtainObject: {}}, children: [{name: Cloth, "
         "components: {Animator: {controller: Clips/Curtain}}}]}");
    const auto curtain = At("Curtain")->Get<CurtainObject>();
    const auto clip = At("Curtain/Cloth")->Get<Animator>();
    int ended = 0;
    curtain->animationEndedCallback = {curtain.Get(), [&ended] { ++ended; }};
    curtain->EnterExitOnTime(2);
    Wait(1.9);
    EXPECT_EQ(clip->CurrentState(), "Enter");
    Wait(0.2);
    EXPECT_EQ(clip->CurrentState(), "Exit");
    // Called by hand instead of waiting for the end of the long clip, and the callback must run
    // once.
    curtain->AnimationEnded();
    EXPECT_EQ(ended, 1);
}

/// A visitor with an ingredient, whose dialogue takes a second.
class AdCustomerTest : public HubTest {
protected:
    // The files and variables come first, since opening the restaurant builds the pedlar from
    // them. At the end he is asked to appear and gets three seconds to walk in, so each test
    // begins with him at his place.
    void SetUp() override {
        Write("StoryflowFlowcharts/Pedlar.yaml", "components: {OrvikFlowchart: {script: {Init: [Wait: 1]}}}");
        Write("Restaurant1/Activities/Pedlar.yaml", R"(
            asset: NCharacterActivityData
            use: Narrative/Activity
            id: 1699
            activityControllerPrefabPathInResources: Pedlar
            flowchartId: Pedlar
            exclusions: {alwaysShow: true})");
        Write("Pedlar.yaml", R"(
            at: [0, 20]
            components:
              NActivityController: {data: Restaurant1/Activities/Pedlar, interactionController: .}
              AdCustomerController: {unlockableType: Ingredient, alert: Alert, alertDots: Alert}
              Animator: {}
              SortingGroup: {}
              BoxCollider: {size: 1}
            children: [{name: Alert, active: false}])");
        Set("Ratings:R1_CurrentPoints", 4);
        Set("Game:CanUnlockIngredient", true);
        OpenRestaurant();
        pedlar = Scenes::FindByName("Pedlar(Clone)")->Get<AdCustomerController>();
        // He is the first of his kind, whoever else the restaurant has.
        pedlar->Owner().SetAsFirstSibling();
        Game::Unlocks()->Ads()->SetPossibleCustomerAppearance();
        Wait(3);
    }

    // The event has to name the pedlar's own object as the one that was hit, or the tap is
    // ignored.
    void Tap() const { pedlar->OnPointerClick({.hit = &pedlar->Owner()}); }
    bool IsTalking() const { return pedlar->Flowchart()->HasExecutingBlocks(); }

    Ref<AdCustomerController> pedlar;
};

TEST_F(AdCustomerTest, HeWalksInForAnIngredientAndGoesBackWhenSentAway) {
    EXPECT_TRUE(pedlar->Appeared());
    EXPECT_TRUE(pedlar->Owner().FindChild("Alert")->IsActive());
    const Vec2 place = pedlar->Owner().Position();
    // Asking again while he is here must not start a second walk.
    Game::Unlocks()->Ads()->SetPossibleCustomerAppearance();
    EXPECT_EQ(pedlar->Owner().Position(), place);

    pedlar->Leave();
    Wait(3);
    EXPECT_FALSE(pedlar->Appeared());
    // The place given to him in Pedlar.yaml, where he waited before he came in.
    EXPECT_EQ(pedlar->Owner().Position(), Vec2(0, 20));
}

TEST_F(AdCustomerTest, ATapLocksTheBackKeyButNotBeyondTheCharacter) {
    Tap();
    EXPECT_TRUE(IsTalking());
    EXPECT_FALSE(PopupNavigationController::AllowBackButton());
    // Removed in the middle of his dialogue, which had locked the back key. Nobody is left to end
    // that dialogue, so the lock has to go with him.
    Destroy(pedlar->Owner());
    Frame(2);
    EXPECT_TRUE(PopupNavigationController::AllowBackButton());
}

TEST_F(AdCustomerTest, AnIgnoredTapLeavesHimWaiting) {
    // An event without a hit: the dialogue does not start and the alert stays.
    pedlar->OnPointerClick({});
    EXPECT_FALSE(IsTalking());
    EXPECT_TRUE(pedlar->Owner().FindChild("Alert")->IsActive());
}

TEST_F(AdCustomerTest, ATapRightAfterABlockIsPutOff) {
    pedlar->CallFlowChartWithInitBlock();
    // Started and stopped at once, so that a block has only just ended when the tap comes.
    pedlar->Flowchart()->StopAllBlocks();
    Wait(0.1);
    Tap();
    // The tap is kept and not lost. At 0.25 seconds after it nothing has begun, and 0.1 seconds
    // later the dialogue is running.
    Wait(0.25);
    EXPECT_FALSE(IsTalking());
    Wait(0.1);
    EXPECT_TRUE(IsTalking());
}

} // namespace
