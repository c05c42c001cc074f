/*
 * Tests the rules of tutorial progress: which block may be triggered, what waits for the running
 * one, and how saved progress is repaired. Some tests work on TutorialManager alone, others open a
 * small scene whose blocks, flowchart or patch act on the same saved state. Progress that a scene
 * depends on is therefore set before it opens.
 */
#include "tutorial/TutorialManager.h"

#include "dialogue/OrvikFlowchart.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {
namespace {

using enum TutorialKeys;

class TutorialBlocks : public GameTest {
protected:
    // Owns the callbacks that the tests register.
    Engine::Tracked listener;
};

TEST_F(TutorialBlocks, ThatWereCutShortAreUntriggeredInTheNextRun) {
    SaveManager::SetPersistentVariable("Tutorial:Triggered_8840", true);
    SaveManager::SetPersistentVariable("Tutorial:Finished_5750", true);
    EXPECT_TRUE(TutorialManager::CanTrigger(FirstWave));
    EXPECT_FALSE(TutorialManager::CanTrigger(Cooking));
    // Intro counts as finished, since FirstWave can be triggered, but a finish read from the save
    // does not set the last finished block.
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), nullptr);
}

TEST_F(TutorialBlocks, WaitForTheRunningOne) {
    int triggers = 0;
    const Engine::Callback<> count{&listener, [&] { ++triggers; }};
    EXPECT_FALSE(TutorialManager::Finish(Intro));
    EXPECT_TRUE(TutorialManager::Trigger(Intro));
    // Both calls are refused while Intro runs, but with different results. The repeated Intro is
    // dropped with its callback, whereas FirstWave is kept and triggered once Intro finishes, so
    // the count becomes 1 and not 2.
    EXPECT_FALSE(TutorialManager::Trigger(Intro, count));
    EXPECT_FALSE(TutorialManager::Trigger(FirstWave, count));
    EXPECT_EQ(triggers, 0);

    EXPECT_TRUE(TutorialManager::Finish(Intro));
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(TutorialManager::Triggered(FirstWave));
    EXPECT_EQ(TutorialManager::LastFinishedBlock()->Order(), 1);
    EXPECT_FALSE(TutorialManager::ForceFinish(None));
}

TEST_F(TutorialBlocks, AreDrivenByAFlowchartThatDoesNotWaitForThem) {
    // Finished before the scene opens, so the object Done, whose block has this key, is gone
    // afterwards.
    TutorialManager::ForceFinish(Fix);
    Open(R"(
- {name: Done, components: {BasicTutorialBlock: {key: Fix}}}
- {name: Step, components: {BasicTutorialBlock: {key: Intro, objectsToShow: [Hint]}}, children: [{name: Hint, active: false}]}
- name: Talk
  components:
    OrvikFlowchart:
      script:
        Init:
          - CallTutorialBlockFunction: {delay: 2, blockType: BasicTutorialBlock, blockFunction: OnOkButtonPress}
          - SetTutorialBlockState: {key: Intro, state: Trigger})");
    EXPECT_FALSE(At("Done"));
    At("Talk")->Get<Flow::Flowchart>()->ExecuteBlock("Init");
    Wait(1.9);
    // The delayed call is listed first, yet the Trigger after it has already shown the hint: the
    // flowchart goes on at once. The call itself comes after 2 s and finishes Intro, which hides
    // the hint.
    EXPECT_TRUE(At("Step/Hint")->IsActive());
    Wait(0.2);
    EXPECT_TRUE(TutorialManager::Finished(Intro));
    EXPECT_FALSE(At("Step/Hint")->IsActive());
}

TEST_F(TutorialBlocks, GoBackToTheFirstWaveUnlessItsCoinsWereCollected) {
    for (const bool collected : {false, true}) {
        NewRun();
        for (const TutorialKeys key : {Intro, FirstWave, Cooking}) {
            TutorialManager::ForceFinish(key);
        }
        // Only this differs between the two runs. Without the coins, the patch undoes FirstWave
        // and Cooking and clears canTakeCoins but keeps Intro; with them, it changes none of
        // these.
        TutorialManager::SetState(GrabCoins, TutorialBlockStateType::Finished, collected);
        SaveManager::SetPersistentVariable("Tutorial:canTakeCoins", true);
        Open("- {name: Patch, components: {TutorialBlocksPatch: {}}}");
        Frame();
        EXPECT_TRUE(TutorialManager::Finished(Intro));
        EXPECT_EQ(TutorialManager::Finished(FirstWave), collected);
        EXPECT_EQ(TutorialManager::Finished(Cooking), collected);
        EXPECT_EQ(SaveManager::GetPersistentVariable<bool>("Tutorial:canTakeCoins"), collected);
    }
}

TEST_F(TutorialBlocks, HideTheirHandOnlyUntilTheLastOneIsFinished) {
    int hides = 0;
    ZDTutorialManager::HideTutorialHand().Add(&listener, [&] { ++hides; });
    TutorialManager::Reset(FinishTutorial);
    ZDTutorialManager::CallHideHandEvent();
    TutorialManager::ForceFinish(FinishTutorial);
    // The event is no longer raised here, so two calls make one hide.
    ZDTutorialManager::CallHideHandEvent();
    EXPECT_EQ(hides, 1);
}

} // namespace
} // namespace Zandoro
