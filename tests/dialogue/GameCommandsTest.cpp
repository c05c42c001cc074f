/*
 * Runs story commands in the whole restaurant, with local platform services installed, and checks
 * what they leave behind and when the flowchart moves on. Run wraps the commands under test in an
 * Init block that ends by setting `done`, so Flag("done") tells whether they have all let go.
 * `watched` and `ready` start as true for commands to overwrite. The last test goes without all
 * this and raises scene events by index.
 */
#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/SceneEventInvoker.h"
#include "dialogue/localization/Localization.h"
#include "economy/unlocks/UnlockBFD.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "flowchart/TypedVariable.h"
#include "framework/Orvik.h"
#include "platform/local/Behaviour.h"
#include "platform/local/EventFile.h"
#include "platform/local/HouseCard.h"
#include "platform/local/LocalServices.h"
#include "restaurant/FloorTest.h"
#include "restaurant/overlays/BFDsManager.h"
#include "services/ads/ToolAdsManager.h"
#include "shell/hud/MainHudController.h"

using namespace Engine;
using namespace Kestrune::Storyflow;
using testing::Contains;

namespace {

/// A flowchart of the test's own, run in the whole game with the house ads.
class GameCommandsTest : public FloorTest {
protected:
    GameCommandsTest() { Platform::InstallLocalServices(); }

    /// `blocks` are further blocks of the flowchart, such as "Other: [Wait: 1]".
    void Run(const std::string& init, const std::string& blocks = "") {
        Write("StoryflowFlowcharts/Test.yaml",
              "components: {OrvikFlowchart: {script: {variables: {done: false, watched: true, ready: true}, " +
                  (blocks.empty() ? "" : blocks + ", ") + "Init: [" + init + ", SetVariable: done = true]}}}");
        OpenRestaurant();
        // An ad must be available before Init runs, or a ShowAd at its start could meet none.
        Until([] { return Zandoro::Orvik::Ads()->IsAdAvaible(); });
        chart = NarrativeAssets::GetActiveFlowchart("Test");
        chart->ExecuteBlock("Init");
    }
    bool Flag(const std::string& name) const {
        return dynamic_cast<Flow::BooleanVariable&>(*chart->FindVariable(name)).Value();
    }
    static bool CardShown() { return bool(Scenes::Find<Platform::HouseCard>()); }

    Ref<OrvikFlowchart> chart;
};

TEST_F(GameCommandsTest, AnInterstitialIsShownOnceLoadedAndItsCloseGoesOn) {
    Run("ShowAd: {AdMode: Interstitial, Completed: $watched}");
    Until(CardShown);
    EXPECT_FALSE(Flag("done"));
    Until([this] { return Flag("done"); });
    EXPECT_TRUE(Flag("watched"));
    EXPECT_FALSE(CardShown());
}

TEST_F(GameCommandsTest, AnInterstitialThatFailsToLoadGoesOnUnwatched) {
    // Told before Run, which already executes the command.
    Platform::Behaviour::Tell("ads", "fail");
    Run("ShowAd: {AdMode: Interstitial, Completed: $watched}");
    Wait(1);
    EXPECT_TRUE(Flag("done"));
    EXPECT_FALSE(Flag("watched"));
}

TEST_F(GameCommandsTest, AVideoWhoseRequestIsTakenOverGoesOnUnwatched) {
    Run("ShowAd: {AdMode: Video, Completed: $watched}");
    EXPECT_FALSE(Flag("done"));
    // A second request ends the first within the same call, so no waiting is needed before `done`
    // is read.
    Zandoro::Orvik::Ads()->ShowVideoAd({}, "another");
    EXPECT_TRUE(Flag("done"));
    EXPECT_FALSE(Flag("watched"));
}

TEST_F(GameCommandsTest, AvailabilityIsNeverOfferedForTheOfferwall) {
    // `ready` begins as true, so the false below was written by the command.
    Run("AdAvailability: {AdMode: Offerwall, availability: $ready}");
    EXPECT_FALSE(Flag("ready"));
}

TEST_F(GameCommandsTest, LookupsOfAnActivityThatIsNotOnStageSayWhyAndGoOn) {
    // Each command has to go on without its activity; one that waited for it would leave `done`
    // false.
    Run("SetEmployeeAfterDialog: 1199, SpecialCharacterLeave: 1198, SetEmployeeSkin: {employeeActivityID: 1101}");
    EXPECT_TRUE(Flag("done"));
    EXPECT_TRUE(Logged("The Activity ID does not exist"));
    EXPECT_TRUE(Logged("This activity doesn't have a EmployeeController component"));
}

TEST_F(GameCommandsTest, AVideoWatchedToItsEndIsStoredAndGoesOn) {
    // `ready` is cleared first, so that the true at the end must come from the watched video.
    Run("SetVariable: ready = false, WatchAdCommand: {resultVar: $ready, adPlacementName: story}");
    Until(CardShown);
    EXPECT_FALSE(Flag("done"));
    Until([this] { return Flag("done"); });
    EXPECT_TRUE(Flag("ready"));
}

TEST_F(GameCommandsTest, TryBuyRunsItsBranchOnlyWhenThePurchaseIsPaid) {
    const auto owned = [](const char* table) {
        return Zandoro::SaveManager::GetPersistentVariable<int>("Tables", table);
    };
    Set("Currency:Currency_0_coins", 150);
    const int bamboo = owned("Tables_1_Bamboo");
    const int blossom = owned("Tables_2_Blossom");
    // The purchase of -1 fails and skips its branch. 301 takes 120 of the 150 coins and runs its
    // branch; 302 then fails with the 30 left. The two failing branches would set `watched` to
    // false, so its staying true shows that both were skipped.
    Run("TryBuy: {Store: Stores/Tables, itemIds: -1, product: true}, SetVariable: watched = false, End, "
        "TryBuy: {Store: Stores/Tables, itemIds: 301, product: true}, SetVariable: ready = false, End, "
        "TryBuy: {Store: Stores/Tables, itemIds: 302, product: true}, SetVariable: watched = false, End");
    EXPECT_TRUE(Flag("done"));
    EXPECT_TRUE(Flag("watched"));
    EXPECT_FALSE(Flag("ready"));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(owned("Tables_1_Bamboo"), bamboo + 1);
    EXPECT_EQ(owned("Tables_2_Blossom"), blossom);
}

TEST_F(GameCommandsTest, TheStoryCurtainIsWaitedForBothWays) {
    // `watched` is set between the two curtain moves and `done` after the second, so the flags
    // tell which of them is still being waited for.
    Run("SetBasicCurtain: Enter, SetVariable: watched = false, SetBasicCurtain: Exit");
    const Ref<Animator> curtain = Game::MainHud()->BasicTransition();
    EXPECT_TRUE(curtain->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(Flag("watched"));
    Until([this] { return !Flag("watched"); });
    EXPECT_FALSE(Flag("done"));
    Until([this] { return Flag("done"); });
}

TEST_F(GameCommandsTest, AStoppedBlockDoesNotGoOn) {
    // Later is started with mode Continue, so Init goes on and stops it before its one-second wait
    // ends. Stopping Nowhere, which is not a block, must not hold Init up.
    Run("CallBlock: {block: Later, mode: Continue}, OrvikStopBlockAndResetActiveDialog: Later, "
        "OrvikStopBlockAndResetActiveDialog: Nowhere",
        "Later: [Wait: 1, SetVariable: watched = false]");
    EXPECT_TRUE(Flag("done"));
    // Two seconds outlast Later's wait; had it gone on, `watched` would be false.
    Wait(2);
    EXPECT_TRUE(Flag("watched"));
}

TEST_F(GameCommandsTest, TheLanguageAndTheLogFollowTheirCommands) {
    // The message is filled in when logged, before Init's last command sets `done`, hence "False".
    Run("OrvikSetLanguage: 1, OrvikDebugLog: {_logMessage: \"Done yet: {$done}\", logType: Warning}");
    EXPECT_EQ(Kestrune::Localization::Instance()->SelectedLanguageIndex(), 1);
    EXPECT_TRUE(Logged("Done yet: False"));
}

TEST_F(GameCommandsTest, EventCommandsSendOnTheirOwnChannels) {
    std::vector<std::string> sent;
    const Tracked listener;
    Platform::EventFile::Written().Add(&listener, [&sent](std::string_view channel, std::string_view event,
                                                          const Platform::AnalyticsParameters& parameters) {
        sent.push_back(fmt::format("{} {} {}", channel, event, Platform::ToJson(parameters)));
    });
    Run("SendAnalytic: Plain, SendEngineAnalitic: Direct, "
        "SendServiceAnalitics: {eventName: Typed, stringParameters: {Name: Tavo, \"\": lost}, "
        "intParameters: {Count: 3}, floatParameters: {Share: 0.5}}, "
        "SendAttributionAnalitics: {eventName: Told, eventGoogleID: abc123, partnerParameters: {Step: two}}");
    Frame(2);
    EXPECT_THAT(sent, Contains("engine Plain {}"));
    EXPECT_THAT(sent, Contains("engine Direct {}"));
    EXPECT_THAT(sent, Contains(R"(engine Typed {"Name":"Tavo","Count":3,"Share":0.5})"));
    // SendServiceAnalitics reaches two channels; the service one may put further parameters before
    // the given ones, so its start and end are compared.
    EXPECT_THAT(sent, Contains(testing::AllOf(testing::StartsWith("service Typed {"),
                                              testing::EndsWith(R"("Name":"Tavo","Count":3,"Share":0.5})"))));
    // The eventGoogleID does not appear among the parameters on the attribution channel.
    EXPECT_THAT(sent, Contains(R"(attribution Told {"Step":"two"})"));
    // The callback writes to the local `sent`, so it must be gone before this test returns.
    Platform::EventFile::Written().RemoveAllOf(&listener);
}

TEST_F(GameCommandsTest, AnUnlockGivesTheItemAndWaitsForItsOverlayToClose) {
    // Starting from zero, the 1 found later is the item given by the command.
    ASSERT_EQ(Zandoro::SaveManager::GetPersistentVariable<int>("Tables", "Tables_2_Blossom"), 0);
    Run("UnlockStoryItemCommand: {itemToUnlock: Blossom, store: Stores/Tables}, "
        "ThrowEmployeeUnlockBFD: {itemToUnlock: Art/Room/tables#blossom, itemType: Employee, employeeKey: Name_Bat}");
    EXPECT_EQ(Zandoro::SaveManager::GetPersistentVariable<int>("Tables", "Tables_2_Blossom"), 1);
    const Ref<Zandoro::UnlockBFD> overlay = Game::BFDs()->UnlockBfd();
    ASSERT_TRUE(overlay->Owner().IsActiveInHierarchy());
    EXPECT_EQ(overlay->Owner().FindChild("Line")->Get<Label>()->Text(), Kestrune::Localization::Get("Name_Bat"));
    EXPECT_FALSE(Flag("done"));
    // Closing is signalled by hand here; the block goes on within that call.
    overlay->SetOnDone();
    EXPECT_TRUE(Flag("done"));
}

class SceneEvents : public GameTest {};

TEST_F(SceneEvents, RaiseOnlyTheEventAtTheirIndex) {
    Open(R"(
- {name: Relay, components: {SceneEventSummoner: {events: [[{on: /First, call: Object.SetActive, with: [false]}],
                                                           [{on: /Second, call: Object.SetActive, with: [false]}]]}}}
- {name: First}
- {name: Second})");
    const Ref<SceneEventSummoner> relay = At("Relay")->Get<SceneEventSummoner>();
    relay->RaiseEventWithIndex(1);
    // The two events have the indexes 0 and 1; 2 and -1 fall outside on either side and raise
    // nothing, without an exception.
    relay->RaiseEvent(2);
    relay->RaiseEvent(-1);
    EXPECT_TRUE(At("First")->IsActive());
    EXPECT_FALSE(At("Second")->IsActive());
}

} // namespace
