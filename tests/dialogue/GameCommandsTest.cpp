#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "flowchart/TypedVariable.h"
#include "framework/Orvik.h"
#include "platform/local/Behaviour.h"
#include "platform/local/HouseCard.h"
#include "platform/local/LocalServices.h"
#include "restaurant/FloorTest.h"
#include "services/ads/ToolAdsManager.h"

using namespace Engine;
using namespace Kestrune::Storyflow;

namespace {

/// A flowchart of the test's own, run in the whole game with the house ads.
class GameCommandsTest : public FloorTest {
protected:
    GameCommandsTest() { Platform::InstallLocalServices(); }

    void Run(const std::string& init) {
        Write("StoryflowFlowcharts/Test.yaml",
              "components: {OrvikFlowchart: {script: {variables: {done: false, watched: true, ready: true}, Init: [" +
                  init + ", SetVariable: done = true]}}}");
        OpenRestaurant();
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
    Platform::Behaviour::Tell("ads", "fail");
    Run("ShowAd: {AdMode: Interstitial, Completed: $watched}");
    Wait(1);
    EXPECT_TRUE(Flag("done"));
    EXPECT_FALSE(Flag("watched"));
}

TEST_F(GameCommandsTest, AVideoWhoseRequestIsTakenOverGoesOnUnwatched) {
    Run("ShowAd: {AdMode: Video, Completed: $watched}");
    EXPECT_FALSE(Flag("done"));
    Zandoro::Orvik::Ads()->ShowVideoAd({}, "another");
    EXPECT_TRUE(Flag("done"));
    EXPECT_FALSE(Flag("watched"));
}

TEST_F(GameCommandsTest, AvailabilityIsNeverOfferedForTheOfferwall) {
    Run("AdAvailability: {AdMode: Offerwall, availability: $ready}");
    EXPECT_FALSE(Flag("ready"));
}

TEST_F(GameCommandsTest, LookupsOfAnActivityThatIsNotOnStageSayWhyAndGoOn) {
    Run("SetEmployeeAfterDialog: 1199, SpecialCharacterLeave: 1198, SetEmployeeSkin: {employeeActivityID: 1101}");
    EXPECT_TRUE(Flag("done"));
    EXPECT_TRUE(Logged("The Activity ID does not exist"));
    EXPECT_TRUE(Logged("This activity doesn't have a EmployeeController component"));
}

} // namespace
