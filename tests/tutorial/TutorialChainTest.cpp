/*
 * Plays the tutorial chain in a reduced scene that holds only the HUD objects, steps and hands the
 * manager refers to. OpenAt prepares the saved progress first and then opens the scene, so the
 * manager resumes at the wanted step. Tests report hands through ZDTutorialManager, let time pass
 * and check which hands are active, which steps are triggered or finished, and what was stored.
 * The last test opens a single lesson of its own instead of the chain.
 */
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/IdleTutorialBlock.h"

namespace Zandoro {
namespace {

using enum TutorialKeys;

// The repair and the first table, which need no restaurant: two hands, then six.
constexpr std::string_view chain = R"(
- {name: Menu}
- {name: Wallet}
- {name: Promote}
- {name: Decoration}
- {name: Rating}
- {name: Ad}
- {name: Checklist}
- name: Tutorial
  rect: {size: 1280}
  components:
    ZDTutorialManager:
      UIElements: [/Menu, /Wallet, /Promote, /Decoration, /Rating, /Ad]
      checkList: /Checklist
      blocker: Blocker
      fix: Fix
      decoration: Table
      story: Story
      idle: Idle
  children:
    - {name: Blocker, active: false}
    - name: Fix
      components: {FixTutorialBlock: {key: Fix, hands: [Hammer, Fitting]}}
      children: [{name: Hammer, active: false}, {name: Fitting, active: false}]
    - name: Table
      components: {DecorationTutorialBlock: {key: Decoration, hands: [In, Slot, Chooser, Buy, Close, Out]}}
      children:
        - {name: In, active: false}
        - {name: Slot, active: false}
        - {name: Chooser, active: false}
        - {name: Buy, active: false}
        - {name: Close, active: false}
        - {name: Out, active: false}
    - name: Story
      components: {StoryTutorialBlock: {key: Story, hands: [Unused, Menu, Staff, Row, Outfit, Buy, Back]}}
      children:
        - {name: Unused, active: false}
        - {name: Menu, active: false}
        - {name: Staff, active: false}
        - {name: Row, active: false}
        - {name: Outfit, active: false}
        - {name: Buy, active: false}
        - {name: Back, active: false}
    - name: Idle
      components: {IdleTutorialBlock: {key: Idle, promote: /Promote, tapHand: Tap}}
      children: [{name: Tap, active: false}]
)";

class TutorialChain : public GameTest {
protected:
    void OpenAtTheRepair() { OpenAt(Fix); }

    // Finishes the steps before the given one, in the order of play: OpenAt(Fix) finishes Intro,
    // FirstWave, Cooking and GrabCoins. A step that is not in the list would leave all of the
    // listed ones finished.
    void OpenAt(TutorialKeys step) {
        // Hand reports are passed on only while FinishTutorial is unfinished, so it is reset
        // before anything else.
        TutorialManager::Reset(FinishTutorial);
        for (const TutorialKeys done : {Intro, FirstWave, Cooking, GrabCoins, Fix, Decoration, GoodBye, Story}) {
            if (done == step) {
                break;
            }
            TutorialManager::ForceFinish(done);
        }
        // The progress must be complete by now, because the manager picks its step from it when
        // the scene starts.
        Open(chain);
        Frame();
    }

    static bool Shown(std::string_view hand) { return At(hand)->IsActive(); }
};

TEST_F(TutorialChain, ResumesAtTheFirstUnfinishedStepAndShowsOnlyItsPartOfTheHud) {
    OpenAtTheRepair();
    EXPECT_TRUE(TutorialManager::Triggered(Fix));
    EXPECT_TRUE(Shown("Tutorial/Fix/Hammer"));
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_FALSE(Shown("Checklist"));
    EXPECT_TRUE(Shown("Wallet"));
    EXPECT_TRUE(Shown("Decoration"));
}

TEST_F(TutorialChain, CountsAQuickSecondReportOfOneHandOnce) {
    OpenAtTheRepair();
    ZDTutorialManager::CallHideHandEvent();
    // This comes in the same frame, before the next hand is out. It must not count for Fitting,
    // which still appears after the pause, and Fix must stay triggered.
    ZDTutorialManager::CallHideHandEvent();
    EXPECT_FALSE(Shown("Tutorial/Fix/Hammer"));
    EXPECT_EQ(Engine::Preferences::GetInt("FTUE"), -14);
    // Between the hands nothing but the dialogue takes a tap.
    Frame();
    EXPECT_TRUE(Shown("Tutorial/Blocker"));
    Wait(1.8);
    EXPECT_TRUE(Shown("Tutorial/Fix/Fitting"));
    EXPECT_FALSE(Shown("Tutorial/Blocker"));
    EXPECT_TRUE(TutorialManager::Triggered(Fix));
}

TEST_F(TutorialChain, MovesOnOnceWhenTheLastHandIsReportedTwice) {
    OpenAtTheRepair();
    ZDTutorialManager::CallHideHandEvent();
    // The pause brings out the second hand. Without it the next report would be dropped as a
    // repeat of the first.
    Wait(1.8);
    ZDTutorialManager::CallHideHandEvent();
    // A repeat of the last report must not finish Decoration as well, which has only just been
    // triggered.
    ZDTutorialManager::CallHideHandEvent();
    Frame();
    EXPECT_TRUE(TutorialManager::Finished(Fix));
    EXPECT_TRUE(TutorialManager::Triggered(Decoration));

    // Reached from the repair, the first table's lesson is already in decoration mode: it begins with the slot.
    Wait(4.4);
    // One frame and 4.4 s make 265 frames, about 4.42 s after the report, and the slot is still
    // hidden. Twelve frames later, at about 4.62 s, it is shown.
    EXPECT_FALSE(Shown("Tutorial/Table/Slot"));
    Wait(0.2);
    EXPECT_TRUE(Shown("Tutorial/Table/Slot"));
    EXPECT_FALSE(Shown("Tutorial/Table/In"));
}

TEST_F(TutorialChain, OffersTheFreeWaveOnlyInFreePlay) {
    OpenAtTheRepair();
    // The repair is still the running step, so the call must neither store progress nor finish
    // FreePlay.
    ZDTutorialManager::Instance()->FreePlayWatchAd();
    Wait(1);
    EXPECT_EQ(Engine::Preferences::GetInt("FTUE"), 0);
    EXPECT_FALSE(TutorialManager::Finished(FreePlay));
}

TEST_F(TutorialChain, IgnoresAnOrderTakenBeforeTheLastLessonBegins) {
    OpenAtTheRepair();
    // The idle block already exists in the scene, so it can be called long before its own lesson;
    // the order must then leave both the HUD and the running step alone.
    ZDTutorialManager::Idle()->AddToCustomerCount();
    Frame();
    EXPECT_NE(Engine::Preferences::GetInt("FTUE"), -29);
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_TRUE(TutorialManager::Triggered(Fix));
}

TEST_F(TutorialChain, GivesTheStoryEnoughCoinsAndTakesBackOutfitsOfAnEarlierRun) {
    // One wallet and saved employee before the story starts, and what they must be afterwards.
    // Cash starts at 5 in each row, and an empty taster stands for no saved employee.
    struct Case {
        int coins;
        std::string taster;
        int coinsAfter;
        int cashAfter;
        std::string tasterAfter;
    };
    const std::string twoOutfits = R"({"name":"R1_Taster","type":"Taster","skinSelected":3,"purchasedItems":[0,3]})";
    const std::string oneOutfit = R"({"name":"R1_Taster","type":"Taster","skinSelected":0,"purchasedItems":[0]})";
    // 40 coins are raised to 150, but 120 are enough and stay. In the last row outfit 3 is taken
    // back: coins go from 120 to 180, cash from 5 to 10, and the employee again owns and wears
    // only outfit 0.
    for (const Case& row : {Case{40, "", 150, 5, ""}, Case{120, oneOutfit, 120, 5, oneOutfit},
                            Case{120, twoOutfits, 180, 10, oneOutfit}}) {
        NewRun();
        // All three variables are written anew for each row, so none inherits the result of the
        // row before. They must be set before OpenAt, which starts the story that adjusts them.
        SaveManager::SetPersistentVariable("Currency:Currency_0_coins", row.coins);
        SaveManager::SetPersistentVariable("Currency:Currency_1_cash", 5);
        SaveManager::SetPersistentVariable("EmployeesGameplay:R1_Taster", row.taster);
        OpenAt(Story);
        EXPECT_TRUE(TutorialManager::Triggered(Story));
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency:Currency_0_coins"), row.coinsAfter);
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency:Currency_1_cash"), row.cashAfter);
        EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("EmployeesGameplay:R1_Taster"), row.tasterAfter);
    }
}

TEST_F(TutorialChain, RewindsAnUnfinishedLessonBeforeItsStepIsCreated) {
    // A game that stopped while the coins were picked up: its cooking step must be there when the lesson starts again.
    for (const char* done : {"Tutorial:Finished_5750", "Tutorial:Finished_8840", "Tutorial:Finished_1344"}) {
        SaveManager::SetPersistentVariable(done, true);
    }
    // There is no frame after this: the rewind must happen during the opening itself. A block
    // whose step is finished does not stay in the scene, so Lesson exists only if Cooking was
    // rewound in time.
    Open("- {name: Lesson, components: {CookingTutorialBlock: {key: Cooking}}}");
    EXPECT_TRUE(At("Lesson"));
    EXPECT_FALSE(TutorialManager::Finished(FirstWave));
    EXPECT_TRUE(TutorialManager::Finished(Intro));
}

} // namespace
} // namespace Zandoro
