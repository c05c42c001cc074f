/*
 * Checks how the cast of a restaurant is chosen when chances, shared characters, forced ids,
 * seasons, requirements, exclusions and tutorials compete. Each test adds activities, enters
 * restaurant 1 and compares the cast; some also read the random stream or the filter results to
 * see why an activity dropped out.
 */
#include "narrative/NarrativeTest.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace Kestrune::NarrativeEngine;
using testing::AnyOf;
using testing::ElementsAre;

using Selection = NarrativeTest;

constexpr const char* never = "timeInterval: {intervals: []}";

TEST_F(Selection, DrawsOncePerChanceOncePerGroupAndOncePerShuffledCandidate) {
    Add(1001, "alwaysShow: false, showProbability: 100");
    Add(1002, "alwaysShow: false, showProbability: 0");
    Add(1003, "", "Test/Ann, Test/Bob");
    Add(1004, "", "Test/Bob, Test/Ann");
    Add(1005, "", "Test/Ann, Test/Bob");
    Add(1006, never);
    Begin();
    EXPECT_THAT(Enter(1), ElementsAre(1001, AnyOf(1003, 1004, 1005)));
    // Two steps for the chances of 1001 and 1002, drawn even at 100 and 0, one for the group of
    // 1003 to 1005, and two to shuffle the two that remain.
    EXPECT_EQ(RuntimeData::Stream().LastStep(), 2 + 1 + 2);
    EXPECT_EQ(RuntimeData::State::GetFilterResult(FilterType::CharacterGroupType)->removed.Count(), 2);
    // 1002 and the two losers of the group. 1006, which is out of its time, is not counted.
    EXPECT_EQ(RuntimeData::State::GetFilterResult(FilterType::FullResult)->removed.Count(), 3);
}

TEST_F(Selection, AForcedActivityComesOnceWinsItsCharacterAndBringsItsCompany) {
    Add(1001);
    Add(1002, "", "Test/Ann");
    Add(1003, std::string(never) + ", overwrittenActivities: [Test/1004]", "Test/Ann, Test/Bob");
    Add(1004, never);
    Add(1005, "requiredItems: [{type: Items, id: 2}]");
    Begin();
    // 1003 brings 1004 right behind it and takes Ann from 1002. 1001 is also eligible by itself
    // but comes once, and being forced does not spare 1005 the item it lacks.
    Enter(1, {1003, 1001, 1005, 1999});
    EXPECT_THAT(Arrivals(), ElementsAre(1003, 1004, 1001));
    EXPECT_TRUE(Logged("no activity with the id 1999"));
}

TEST_F(Selection, AnActivityInItsSeasonDisplacesTheEverydayOne) {
    Add(1001, "", "Test/Ann");
    Add(1002, "prioritizeWhenDateModifierIsInRange: true", "Test/Ann, Test/Bob");
    Add(1003, "", "Test/Cy");
    Begin();
    EXPECT_THAT(Enter(1), ElementsAre(1002, 1003));
    // Only 1001 shares a character with the seasonal 1002, so 1003 stays.
    EXPECT_EQ(RuntimeData::State::GetFilterResult(FilterType::PrioritizedByDate)->removed.Count(), 1);
}

TEST_F(Selection, RequirementsAndExclusionsHoldInEveryShuffle) {
    Add(1001, never);
    Add(1002, "requiredActivities: [Test/1001], overwrittenActivities: [Test/1011]");
    Add(1003, "requiredActivities: [Test/1004]");
    Add(1004, "requiredActivities: [Test/1003]");
    Add(1005, "optionalRequiredActivities: [Test/1002, Test/1003]");
    Add(1006, "optionalRequiredActivities: [Test/1001, Test/1002]");
    Add(1007, "excludedActivities: [Test/1008]");
    Add(1008);
    Add(1009, "excludedActivities: [Test/1010]");
    Add(1010);
    Add(1011, never);
    Begin();
    Enter(1);
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        // A new seed gives each round another shuffle, so the result cannot rest on one lucky
        // order.
        RuntimeData::RegenerateSeed();
        SceneManager::ReloadCurrentScene({1010});
        // 1002 falls with 1001, so 1011 is not brought and 1006 has neither of its options. 1003
        // and 1004 satisfy each other, and 1003 alone is enough for 1005. 1007 removes 1008, but
        // 1009 yields to the forced 1010.
        EXPECT_THAT(OnStage(), ElementsAre(1003, 1004, 1005, 1007, 1010));
    }
}

TEST_F(Selection, AMissingVipIsBroughtBackByABackup) {
    Add(1001, "", "Test/Ann");
    Add(1002, "excludedActivities: [Test/1001]");
    Begin("exclusions: {vipCharacters: [Test/Ann, Test/Bob]}");
    Enter(1);
    // 1002 first shuts 1001 out; the backup for Ann then brings it back, so it arrives last.
    EXPECT_THAT(Arrivals(), ElementsAre(1002, 1001));
    EXPECT_TRUE(Logged("There's no backup activity with Bob as character"));
}

TEST_F(Selection, ATutorialMemberDictatesTheCastOnlyWhenSomethingIsForced) {
    Add(1001, "tutorialMembers: [{tutorialKey: Intro, executionType: Finished, activities: [Test/1002]}]");
    Add(1002, never);
    Add(1003);
    Add(2001);
    Begin();
    Zandoro::TutorialManager::SetState(Zandoro::TutorialKeys::Intro, Zandoro::TutorialBlockStateType::Finished, true);
    EXPECT_THAT(Enter(1), ElementsAre(1001, 1003));
    // Without a forced id the tutorial changed nothing. With one, its list replaces the rest, and
    // even the forced 1003 gives way.
    SceneManager::ReloadCurrentScene({1003});
    EXPECT_THAT(Arrivals(), ElementsAre(1001, 1002));
}

} // namespace
