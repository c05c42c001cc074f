/*
 * Loads small restaurants whose activities and rules are written on the fly, and checks which
 * activities are on stage after each load. A test first adds its activities, then calls Begin, and
 * from there moves with Enter, a reload or flowchart commands. The outcome is read from the cast,
 * the remembered state of a restaurant, the saved text or the log. Ids from 1001 are expected in
 * restaurant 1 and ids from 2001 in restaurant 2. Hours pass by moving the overwritten clock, not
 * by waiting.
 */
#include "economy/inventory/InventoriesRecord.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "flowchart/Flowchart.h"
#include "framework/NTimeManager.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneObject.h"
#include "narrative/NarrativeTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::NarrativeEngine;
using Kestrune::SaveManager;
using testing::ElementsAre;
using testing::IsEmpty;

// With no interval in the list there is no time at which the activity comes by itself, so it
// reaches the stage only when it is forced, called or brought along by another.
constexpr const char* never = "timeInterval: {intervals: []}";

class Usher final : public NSceneObject {
public:
    // Shuts out whatever is not on the forced list, which is why 1001 stays away from a restaurant
    // with ushers although its own rules allow it.
    bool OnlyLoadOverwrittenActivities() const override { return true; }

private:
    ActivityIds OnSceneLoadStart(ActivityIds forced) override {
        // The count is taken before the push, so the id tells how long the received list was. Of
        // two ushers, the first turns an empty list into 1002 and the second, given that list,
        // adds 1003.
        forced.push_back(1002 + forced.Count());
        return forced;
    }
};

class Restaurants : public NarrativeTest {
protected:
    // Adds to the time already overwritten, so repeated calls add up.
    static void PassHours(int hours) {
        Zandoro::NTimeManager::OverwriteCurrentTime(Zandoro::NTimeManager::OverwrittenTime() +
                                                    TimeSpan::FromHours(hours));
    }
    // The returned Ref turns false once its controller is destroyed, so a test can hold it to
    // learn whether a load replaced the figure.
    static Ref<NActivityController> Shown(int id) {
        return SceneManager::CurrentScene()->GetGeneratedActivityControllerById(id);
    }

    /// Opens restaurant 1 beside a flowchart with this script.
    void BeginWithScript(std::string_view script) {
        // For fmt the doubled braces are literal ones, and only the innermost pair is the
        // placeholder. Callers therefore pass the blocks without braces around them: "A: [...]"
        // becomes "script: {A: [...]}".
        Begin("", fmt::format("[{{name: Chart, components: {{OrvikFlowchart: {{script: {{{}}}}}}}}}]", script));
        Enter(1);
    }
    // Looks the chart up anew at each call and dereferences it unchecked, so it needs a chart made
    // by BeginWithScript.
    static Flow::Flowchart& Chart() { return *At("Chart")->Get<Flow::Flowchart>(); }
};

TEST_F(Restaurants, TheCastLastsForTheHourAcrossAVisitElsewhere) {
    // Twenty even chances make two separate draws agree about once in a million (2 to the 20th is
    // 1,048,576), so an equal cast means a remembered one and a different cast a new draw.
    for (int id = 1001; id <= 1020; ++id) {
        Add(id, "alwaysShow: false, showProbability: 50");
    }
    Add(2001, "alwaysShow: false, showProbability: 50");
    Begin();
    const Ids first = Enter(1);
    Enter(2);
    EXPECT_EQ(SceneManager::LastLoadedSceneId(), 2);
    EXPECT_EQ(Enter(1), first);
    // Nothing of the scenes left behind may linger: one scene controller, and no more activity
    // controllers than the present cast has.
    EXPECT_EQ(Scenes::FindAll<NSceneController>().Count(), 1);
    EXPECT_EQ(Scenes::FindAll<NActivityController>().Count(), first.Count());
    PassHours(1);
    Enter(2);
    EXPECT_NE(Enter(1), first);
}

TEST_F(Restaurants, ForcedActivitiesStayForTheHourAndRedatedOnesBeyondIt) {
    Add(1001, never);
    Add(1002, "prioritizeWhenAppearDateChange: true, priorityRemoveTrigger: DoNotRemove");
    Add(1003, "prioritizeWhenAppearDateChange: true");
    Begin();
    Enter(1, {1001});
    // Setting even the default range counts as a change of date, which gives both activities
    // priority from the next load on.
    Rules(1002).SetAppearDateRange(NDateRange::Default());
    Rules(1003).SetAppearDateRange(NDateRange::Default());
    SceneManager::ReloadCurrentScene();
    // The order matters here: the forced one first, then the redated ones with the latest change
    // in front.
    EXPECT_THAT(Arrivals(), ElementsAre(1001, 1003, 1002));
    // Compares the whole saved text, so renaming or reordering a saved field breaks this check.
    EXPECT_EQ(
        SaveManager::GetPersistentVariableBase("Test:Scene1")->Value(),
        R"({"overwrittenActivities":[1001],"overwrittenActivitiesWithoutRandom":[],"priorityActivities":[1003,1002],)"
        R"("seedStepSinceLastLoad":2,"usedItems":[]})");
    PassHours(1);
    SceneManager::ReloadCurrentScene();
    // After the hour 1001 is no longer forced and has no time of its own. 1003 has lost its
    // priority but still comes by its ordinary rules, while DoNotRemove keeps 1002 on the priority
    // list.
    EXPECT_THAT(OnStage(), ElementsAre(1002, 1003));
    EXPECT_THAT(Remembered(1).PriorityActivities(), ElementsAre(1002));
}

TEST_F(Restaurants, BadRequestsAndBadDataAreLoggedAndPassedOver) {
    Add(1001);
    Add(1002);
    // Leaves the figure of 1002 without components, so 1002 must be missing later while its
    // neighbour 1001 still comes.
    Write("Test/Figure1002.yaml", "components: {}");
    Add(2001);
    Begin("exclusions: {locked: true}");
    // Neither text can be parsed. Reading them has to give an empty state, or the loads below
    // would fail.
    SaveManager::GetPersistentVariableBase("Test:Scene1")->SetValueText("{broken");
    RuntimeData::OverwrittenWaitActivity::OverwrittenWaitActivityData().SetValue("{broken");
    // Begin has not entered a restaurant yet, so there is nothing to reload.
    SceneManager::ReloadCurrentScene();
    SceneManager::ChangeToScene(3);
    EXPECT_TRUE(Logged("No scene to reload.") && Logged("Scene with id 3 not found."));
    EXPECT_THAT(Remembered(1).OverwrittenActivities(), IsEmpty());
    Enter(2);
    EXPECT_THAT(Enter(1), ElementsAre(1001));
    EXPECT_EQ(SceneManager::LastLoadedSceneId(), 2) << "a locked restaurant does not become the player's";
}

TEST_F(Restaurants, SceneObjectsPassTheForcedListOnAndCanShutOthersOut) {
    Register<Usher>();
    Write("Test/Usher.yaml", "components: {Usher: {}}");
    for (const int id : {1001, 1002, 1003, 2001}) {
        Add(id);
    }
    Begin("sceneObjects: [Test/Usher, Test/Usher]");
    EXPECT_THAT(Enter(1), ElementsAre(1002, 1003));
    EXPECT_EQ(SceneManager::CurrentScene()->FocusedActivity()->Id(), 1002);
    EXPECT_EQ(Scenes::Find<Usher>()->SceneData()->Id(), 1);
    EXPECT_THAT(Enter(2), ElementsAre(2001));
    // The ushers belong to restaurant 1 and go with its scene, so the forced list of restaurant 2
    // is left alone.
    EXPECT_FALSE(Scenes::Find<Usher>());
}

TEST_F(Restaurants, AChangeWaitsForTheWipeAndOnlyThenIsReady) {
    Add(1001, "", "Test/Varoz");
    Add(1002, "", "Test/Tavo");
    Add(2001);
    // The transition manager on this root is what makes a change take time. Other tests begin
    // without one and see the new cast as soon as Enter returns.
    Begin("", "[{name: Root, components: {Orvik: {transitionManager: .}, "
              "TransitionController: {fadeMaterial: FadeMaterial/TransitionShaderWithTexture}}}]");
    Tracked listener;
    int ready = 0;
    SceneManager::OnSceneIsReady().Add(&listener, [&] { ++ready; });
    Enter(1);
    EXPECT_EQ(SceneManager::CurrentScene()->FocusedActivity()->Id(), 1002);
    // The old cast is still on stage, because the change to restaurant 2 waits for the wipe.
    EXPECT_THAT(Enter(2), ElementsAre(1001, 1002));
    // Two loads have been asked for and none is reported ready. After the wait the count is 1, so
    // both together raise the event once.
    EXPECT_EQ(ready, 0);
    Wait(1);
    EXPECT_THAT(OnStage(), ElementsAre(2001));
    EXPECT_EQ(ready, 1);
}

TEST_F(Restaurants, PlacingReplacesWhatIsThereAndIsRemembered) {
    Add(1001);
    Add(1002, "", "Test/Ann");
    Add(1003, never, "Test/Ann");
    Add(2001);
    Begin();
    Enter(1);
    const Ref<NActivityController> old = Shown(1001);
    // 1003 could not come by itself, but placing it works and takes the shared character from
    // 1002. 1001 is on stage before and after, yet as a new object, so the old Ref turns false.
    SceneManager::CurrentScene()->LoadAcitivitiesWithoutTransition({1001, 1003});
    EXPECT_THAT(OnStage(), ElementsAre(1001, 1003));
    EXPECT_FALSE(old);

    // Removes the figure but not the memory of it: what is kept for the restaurant is the placed
    // ids, so 1003 returns with the next visit.
    Destroy(Shown(1003)->Owner());
    Frame();
    EXPECT_FALSE(Shown(1003));
    Enter(2);
    EXPECT_THAT(Enter(1), ElementsAre(1001, 1003));
}

TEST_F(Restaurants, AConsumableIsTakenOnceAnHourAndNeverBelowZero) {
    Add(1001, "consumableItems: [{type: Items, id: 1}, {type: Items, id: 2}]");
    Begin();
    const auto items = Zandoro::InventoriesRecord::GetInventoryDictionary(Zandoro::eInventoryType::Items);
    Enter(1);
    SceneManager::ReloadCurrentScene();
    // Two loads within the hour take a single piece. Item 2 has none to give and must read 0, not
    // a negative amount.
    EXPECT_EQ(items->ItemAmmount(1), 1);
    EXPECT_EQ(items->ItemAmmount(2), 0);
    PassHours(1);
    SceneManager::ReloadCurrentScene();
    EXPECT_EQ(items->ItemAmmount(1), 0);
}

TEST_F(Restaurants, AWaitActivityTakesOverEveryLoadUntilItIsReset) {
    Add(1001);
    Add(2001);
    Add(2002, std::string(never) + ", appearMode: OnlyShowThis, overwrittenActivities: [Test/2003]");
    Add(2003, never);
    BeginWithScript(
        "Unknown: [CallWaitActivity: {activityID: 2999}], Ordinary: [CallWaitActivity: {activityID: 1001}], "
        "Begin: [CallWaitActivity: {activityID: 2002, TimeSpan: {value: 2}}], Over: [ResetOverwrittenWaitActivity: "
        "{activityId: 2002}]");
    // Held to see whether a command changes the scene: the unknown id leaves it alive, while 1001
    // replaces it even though its appear mode is complained about.
    const Ref<NSceneController> first = SceneManager::CurrentScene();
    Chart().ExecuteBlock("Unknown");
    EXPECT_TRUE(first);
    Chart().ExecuteBlock("Ordinary");
    EXPECT_FALSE(first);
    EXPECT_TRUE(Logged("Activity 1001 doesn't has AppearMode set to OnlyShowThis"));

    Chart().ExecuteBlock("Begin");
    EXPECT_EQ(RuntimeData::OverwrittenWaitActivity::OverwrittenWaitActivityData().Value(),
              R"({"id":2002,"end":false})");
    EXPECT_EQ(RuntimeData::OverwrittenWaitActivity::LeftWaitTime(), TimeSpan::FromHours(2));
    // Goes one hour past the two-hour wait. The takeover must still hold, since it ends with the
    // reset and not with the time.
    PassHours(3);
    // Asking for restaurant 1 leads to restaurant 2. OnlyShowThis keeps 2001 away, and 2003 comes
    // as the company of 2002.
    EXPECT_THAT(Enter(1), ElementsAre(2002, 2003));
    EXPECT_EQ(SceneManager::LastLoadedSceneId(), 2);
    EXPECT_EQ(SceneManager::CurrentScene()->FocusedActivity()->Id(), 2002);
    Chart().ExecuteBlock("Over");
    EXPECT_THAT(Enter(1), ElementsAre(1001));
}

TEST_F(Restaurants, CommandsCallHideAndLookForActivities) {
    Add(1001);
    Add(1002, never);
    Add(2001, never);
    BeginWithScript(
        "variables: {here: false}, Look: [CheckActivityInScene: {activityIDToCheck: 1002, existVariable: here}], "
        "Keep: [CallActivity: {activityID: [1002], keepActivities: true}, HideActivity: 1001], "
        "Travel: [CallActivity: [2001], CheckIfExistActivity: {activityId: 1002, sourceVariable: here}]");
    // Keep adds 1002 without clearing the stage and then hides 1001, so this Ref must stay valid
    // while its object is inactive.
    const Ref<NActivityController> kept = Shown(1001);
    Chart().ExecuteBlock("Keep");
    Chart().ExecuteBlock("Look");
    EXPECT_TRUE(Chart().GetBooleanVariable("here"));
    EXPECT_TRUE(kept && !kept->Owner().IsActive());
    // The check stands behind the call in the same block. It can only turn the variable back to
    // false if the chart outlives the scene change and goes on after it.
    Chart().ExecuteBlock("Travel");
    EXPECT_THAT(OnStage(), ElementsAre(2001));
    EXPECT_FALSE(Chart().GetBooleanVariable("here"));
}

TEST_F(Restaurants, CommandsSetAndReadAppearDates) {
    Add(1001, "prioritizeWhenAppearDateChange: true");
    BeginWithScript("variables: {day: {type: DateTime, saved: !var Test:Day }, read: {type: DateTime}}, "
                    "Until: [SetActivityEndAppearDate: {activityId: 1001, mode: Custom, sourceVariable: day}, "
                    "        GetActivityEndAppearDate: {activityId: 1001, sourceVariable: read}], "
                    "Never: [SetActivityStartAppearDate: {activityId: 1001, mode: NeverAgain}, "
                    "        GetActivityStartAppearDate: {activityId: 1001, sourceVariable: read}], Forget: "
                    "[ResetAppearDate: [1001]]");
    Chart().ExecuteBlock("Until");
    EXPECT_EQ(Chart().FindVariable("read")->ValueText(), DateTime(2027, 3, 1).ToString());
    Chart().ExecuteBlock("Never");
    // NeverAgain moves only the start, to the greatest date, and leaves the end that Until set.
    // The start then lies after the end, so the blocks have to run in this order.
    EXPECT_EQ(Rules(1001).AppearDateRange(), NDateRange(DateTime::Max(), DateTime(2027, 3, 1)));
    EXPECT_EQ(Chart().FindVariable("read")->ValueText(), DateTime::Max().ToString());
    EXPECT_EQ(Preferences::GetInt("DialogAlert-1001"), 1);
    Chart().ExecuteBlock("Forget");
    EXPECT_FALSE(Rules(1001).AppearDateSet());
}

} // namespace
