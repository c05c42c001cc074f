/*
 * Plays the OrvikActorSay command in a bare restaurant with shipped actors and looks at what it
 * does to stage and speech box. Run writes a scene, a text and a flowchart around the given
 * commands, opens them and starts the block; the tests then wait or tap through the lines and read
 * the actor's place, animation and visibility and the name on the box. Actors are reached through
 * the current scene and the box through the open dialog, so both helpers need Run to have come
 * first.
 */
#include "app/Register.h"
#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildPaths.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "narrative/actors/NActorActivityController.h"
#include "support/PointerTest.h"

using namespace Engine;
using namespace Kestrune::NarrativeEngine;
using namespace Kestrune::Storyflow;

namespace {

constexpr int tavo = 1702;
constexpr int pim = 1704;

/// The shipped actors, in a restaurant that has nothing else.
class OrvikActorSayTest : public PointerTest {
protected:
    OrvikActorSayTest() : PointerTest({BuildPaths::SourceRoot() / "content"}) { Zandoro::RegisterAllTypes(); }

    // The files must be written before Open and the change of scene, which read them. The block
    // has just been started when this returns, so a caller has to wait before looking for a line.
    void Run(const std::string& commands) {
        Write("Restaurant1/Scene.yaml", R"(
asset: NBasicSceneData
id: 1
runtimeData: {guid: !var Activities:Restaurant1}
sceneController: Restaurant1/Controller
activities: !include Restaurant1/Activities/Actors)");
        Write("Texts/Test.yaml",
              "{asset: TextSheet, texts: {Test_Line: {en: Hello, ActorID: 1702, POSE: Cheer, EMOTION: Happy}}}");
        Write("StoryflowFlowcharts/Test.yaml",
              "components: {OrvikFlowchart: {script: {variables: {pim: 1704, alias: Someone}, Init: [" + commands +
                  "]}}}");
        // The stage point is off centre and scaled by 2, so an actor who was really put there
        // differs from one left at the origin in its own size.
        Open(R"(
- {name: Stage, components: {NStageController: {positions: {Left: Point}}}, children: [{name: Point, at: [-3, -2], scale: 2}]}
- {name: Game, components: {NGameManager: {stageController: /Stage}}})");
        NSceneManager::ChangeToScene(1, {tavo, pim});
        chart = NarrativeAssets::GetActiveFlowchart("Test");
        chart->ExecuteBlock("Init");
    }

    static Object& Actor(int id) {
        // Finds just the actors that the change of scene generated, here the two ids passed to it.
        return NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(id)->Owner();
    }
    static Ref<Object> Box(const std::string& path) { return Scenes::Find<OrvikSayDialog>()->Owner().FindChild(path); }
    void ReadLine() {
        Wait(1);
        // The tap lies in the middle of the screen, clear of any one control, with a second before
        // it for the line to be written and one after it for the next to begin.
        Tap({640, 400});
        Wait(1);
    }

    Ref<OrvikFlowchart> chart;
};

TEST_F(OrvikActorSayTest, TheTextKeyBringsItsActorOnStageAndStylesTheBox) {
    // The first two lines name no actor: the ActorID of Test_Line, 1702, brings Tavo. The third
    // takes Pim from the variable, sends Tavo away and shows the name held by alias.
    Run(R"(OrvikActorSay: {storyText: "{%Test_Line}", autoFill: true, transitionAnimation: Move_In, positionAlign: Left,
                           turnOrientation: Right, triggerFeeling: left},
           OrvikActorSay: {storyText: "{%Test_Line}", autoFill: true, positionAlign: Left, triggerFeeling: center},
           OrvikActorSay: {storyText: Hi, actorIdVariable: pim, hideOther: true, defaultNameVariable: alias})");
    Wait(0.1);
    EXPECT_THAT(Actor(tavo).Position(), IsAt(-3, -2));
    // POSE of the text plays on the animator's first layer and EMOTION on layer 2, so both states
    // hold at once.
    EXPECT_EQ(Actor(tavo).Get<Animator>()->CurrentState(), "Cheer");
    EXPECT_EQ(Actor(tavo).Get<Animator>()->CurrentState(2), "Happy");
    EXPECT_EQ(Box("Box/Name/Label")->Get<Label>()->Text(), "Tavo");
    EXPECT_EQ(Box("Box/Name")->Get<Image>()->Color(),
              Actor(tavo).Get<NActorActivityController>()->CharacterNarrativeColor());
    EXPECT_TRUE(Box(".")->Get<Animator>()->GetBool("CharLeft"));

    ReadLine();
    // The point's 2 gives the size and the turn to the right mirrors x to -2. Multiplied once more
    // by the second line it would be 4.
    EXPECT_THAT(Actor(tavo).LocalScale(), IsAt(-2, 2)) << "a second line on the same point must not scale again";
    EXPECT_FALSE(Box(".")->Get<Animator>()->GetBool("CharLeft"));

    ReadLine();
    EXPECT_FALSE(Actor(tavo).IsActive());
    EXPECT_TRUE(Actor(pim).IsActive());
    EXPECT_EQ(Box("Box/Name/Label")->Get<Label>()->Text(), "Someone");
}

TEST_F(OrvikActorSayTest, AStoppedBlockLosesItsDelayedLineButTheActorStillComesBack) {
    Run(R"(OrvikActorSay: {storyText: "{%Test_Line}", autoFill: true, transitionAnimation: Move_In, positionAlign: Left})");
    // Stopped right after its start, while the line still waits for the actor's entrance. The
    // entrance itself runs on: half a second later the actor stands on the point, but no dialog
    // has opened.
    chart->FindBlock("Init")->Stop();
    Wait(0.5);
    EXPECT_FALSE(Scenes::Find<OrvikSayDialog>());
    EXPECT_THAT(Actor(tavo).Position(), IsAt(-3, -2));
}

TEST_F(OrvikActorSayTest, ALineOfVariantsTakesItsActorFromTheFirst) {
    // Two variants stand on two lines, each led by {-}, so the text key is not at the very start
    // of the story text and has to be found behind the mark.
    Run(R"(OrvikActorSay: {storyText: "{-}{%Test_Line}\n{-}{%Test_Line}", autoFill: true, positionAlign: Left})");
    Wait(0.1);
    EXPECT_THAT(Actor(tavo).Position(), IsAt(-3, -2));
    EXPECT_EQ(Box("Box/Name/Label")->Get<Label>()->Text(), "Tavo");
}

TEST_F(OrvikActorSayTest, ByVariableFindsNoActor) {
    // The same variable brought Pim on stage in the first test; with this mode he stays hidden.
    // The line must be spoken all the same.
    Run("OrvikActorSay: {storyText: Hi, actorIdVariable: pim, callActorMode: ByVariable}");
    Wait(0.1);
    EXPECT_FALSE(Actor(pim).IsActive());
    EXPECT_EQ(Box("Box/Text")->Get<Label>()->Text(), "Hi");
}

} // namespace
