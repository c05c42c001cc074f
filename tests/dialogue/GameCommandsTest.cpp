#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/localization/Localization.h"
#include "economy/unlocks/UnlockBFD.h"
#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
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

#include <gmock/gmock.h>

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
    /// The events of the analytics file, as "channel event".
    static std::vector<std::string> Reported() {
        std::vector<std::string> events;
        const auto file = Files::Read(Files::DataFolder() / Platform::EventFile::fileName);
        for (const std::string& line : Text::Split(file.value_or(""), '\n')) {
            if (const auto entry = Json::Parse(line)) {
                events.push_back(entry->Find("channel")->text + " " + entry->Find("event")->text);
            }
        }
        return events;
    }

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

TEST_F(GameCommandsTest, EachAnalyticsCommandReportsToItsOwnChannels) {
    Run("SendAnalytic: Gated, SendEngineAnalitic: EngineOnly, SendServiceAnalitics: {eventName: Both}, "
        "SendAttributionAnalitics: {eventName: Partner, partnerParameters: {Dish: soup}}");
    EXPECT_TRUE(Flag("done"));
    Frame(2);
    const std::vector<std::string> events = Reported();
    EXPECT_THAT(events, testing::IsSupersetOf({"engine Gated", "engine EngineOnly", "engine Both", "service Both",
                                               "attribution Partner"}));
    for (const char* stray : {"service Gated", "service EngineOnly", "engine Partner", "service Partner"}) {
        EXPECT_THAT(events, testing::Not(testing::Contains(stray)));
    }
}

TEST_F(GameCommandsTest, ALogLineIsFilledInAndALanguageIsChosenByItsNumber) {
    Run("OrvikDebugLog: {_logMessage: 'Ready is {$ready}', logType: Warning}, OrvikSetLanguage: 2");
    EXPECT_TRUE(Flag("done"));
    EXPECT_TRUE(Logged("Ready is True"));
    EXPECT_EQ(Zandoro::Localization::Instance()->SelectedLanguage(), 2);
}

TEST_F(GameCommandsTest, AVideoWatchedToTheEndIsKeptInTheResult) {
    Run("WatchAdCommand: {resultVar: $watched, adPlacementName: Chat}");
    Until(CardShown);
    dynamic_cast<Flow::BooleanVariable&>(*chart->FindVariable("watched")).SetValue(false);
    EXPECT_FALSE(Flag("done"));
    Until([this] { return Flag("done"); });
    EXPECT_TRUE(Flag("watched"));
}

TEST_F(GameCommandsTest, AnUnlockOverlayHoldsTheFlowchartUntilItIsTappedAway) {
    const auto named = [] {
        return std::ranges::any_of(Scenes::FindAll<Label>(), [](const auto& label) { return label->Text() == "Tavo"; });
    };
    Run("ThrowUnlockBFD: {itemType: Outfit}, ThrowEmployeeUnlockBFD: {employeeKey: Name_Tavo}");
    const Ref<Zandoro::UnlockBFD> overlay = Zandoro::ZDGameManager::BFDs()->UnlockBfd();
    EXPECT_FALSE(named());
    overlay->SetOnDone();
    EXPECT_FALSE(Flag("done"));
    EXPECT_TRUE(named()) << "the new employee's name goes under the title";
    overlay->SetOnDone();
    EXPECT_TRUE(Flag("done"));
}

TEST_F(GameCommandsTest, TheStoryCurtainHoldsTheFlowchartWhileItMovesEitherWay) {
    Run("SetBasicCurtain: Enter, SetVariable: ready = false, SetBasicCurtain: Exit");
    const Ref<Object> curtain = Zandoro::ZDGameManager::MainHud()->BasicTransition()->Owner();
    EXPECT_TRUE(Flag("ready"));
    EXPECT_TRUE(curtain->IsActiveInHierarchy());
    Until([this] { return !Flag("ready"); });
    EXPECT_FALSE(Flag("done"));
    Until([this] { return Flag("done"); });
}

} // namespace
