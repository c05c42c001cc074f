/*
 * Runs the serving belt and the coin dropper inside an opened restaurant. The belt tests add a
 * belt with a given saved record and watch its seats and guests; the dropper tests start his round
 * from a flowchart and follow both the walker and the chart. Data files and variables are written
 * before the restaurant opens, because the scene is built from them.
 */
#include "FloorTest.h"
#include "dialogue/OrvikFlowchart.h"
#include "economy/CollectCurrency.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/customers/CoinDropperController.h"
#include "restaurant/tables/BeltAvailability.h"
#include "restaurant/tables/SpecialTableBehaviour.h"

using namespace Engine;
using namespace Zandoro;

namespace {

class BeltTest : public FloorTest {
protected:
    /// Adds a belt of its own, whose fitting has that record.
    Ref<Object> OpenWithBelt(const std::string& record) {
        // Declares the variable to which the belt's "!var Fitting:Belt" refers, so it has to exist
        // before the scene loads.
        Write("SaveManager/CollectionsNew/Fitting.yaml",
              "- {collection: Fitting, variables: [{name: Belt, type: String}]}");
        Write("Restaurant1/Roots/TestBelt.yaml", R"(
use: Restaurant/Belt/Belt
at: [-17.6, -1.3]
components:
  NGenericSceneRootObject: {}
  BeltAnimationController: {brokenActivityVariable: !var Fitting:Belt}
)");
        Set("Fitting:Belt", record);
        OpenRestaurant();
        // The root is found under the name of its running copy, the file name with "(Clone)"
        // behind it.
        return Scenes::FindByName("TestBelt(Clone)");
    }

    static constexpr int tableSeats = 2;
    static constexpr int beltSeats = 3;
};

TEST_F(BeltTest, WithoutARecordItStandsStillUntilItIsRepaired) {
    const Ref<Object> belt = OpenWithBelt("");
    EXPECT_FALSE(belt->FindChild("Running")->IsActive());
    // A belt that stands still offers no seats, so only the two of the table count. After the
    // repair there are 2 + 3 = 5.
    EXPECT_EQ(Seats().Paths().Count(), tableSeats);

    belt->FindInChildren<BeltAvailability>()->SetAfterRepair();
    Frame();
    EXPECT_TRUE(belt->FindChild("Running/Dish1")->Get<SpriteRenderer>()->Sprite());
    EXPECT_EQ(Seats().Paths().Count(), tableSeats + beltSeats);
}

TEST_F(BeltTest, ARepairedOneFeedsItsGuestsIntoThePurse) {
    // Here a record exists and its state is 0, which is expected to open as a running belt without
    // any repair.
    const Ref<Object> belt = OpenWithBelt(R"({"state":0,"waitTime":""})");
    EXPECT_TRUE(belt->FindChild("Running")->IsActive());
    Customers().StartWave();
    // Passes once all three belt seats have been served; if that never happens, Until throws.
    Until([&] { return belt->FindInChildren<SpecialTableBehaviour>()->CustomersServed() == beltSeats; });
}

using CoinDropperTest = FloorTest;

TEST_F(CoinDropperTest, ItWalksItsWholeRoundDroppingCoinsAndThenLeaves) {
    Write("StoryflowFlowcharts/CoinDropper.yaml",
          "components: {OrvikFlowchart: {script: {Init: [CoinDropperCommand: 1304]}}}");
    OpenRestaurant();
    CoinDropperController& dropper = *Scenes::Find<CoinDropperController>();
    // Taken before he appears, as this is the spot to which he has to return at the end.
    const Vec2 outside = dropper.Owner().Position();
    const int coins = Coins();
    dropper.canAppear = true;
    dropper.Appear();
    Wait(3);

    dropper.CallFlowChartWithInitBlock();
    Until([] { return bool(Scenes::Find<CollectCurrency>()); });
    // Asked to leave in the middle of his round, he must stay until the chart is done, so both
    // checks below still find him at work.
    dropper.Leave();
    EXPECT_TRUE(dropper.Appeared());
    EXPECT_TRUE(dropper.Flowchart()->HasExecutingBlocks());

    Until([&] { return !dropper.Flowchart()->HasExecutingBlocks(); });
    Until([&] { return dropper.Owner().Position() == outside; });
    // Compared only after the round, when the dropped coins have had time to reach the balance.
    EXPECT_GT(Coins(), coins);
}

TEST_F(CoinDropperTest, ItsDialogueGoesOnWhenTheDropperIsGoneBeforeTheEndOfItsRound) {
    Write("StoryflowFlowcharts/CoinDropper.yaml",
          "components: {OrvikFlowchart: {script: {Init: [CoinDropperCommand: 1304]}}}");
    OpenRestaurant();
    CoinDropperController& dropper = *Scenes::Find<CoinDropperController>();
    // Held separately, because the dropper through which the chart was reached is destroyed below.
    const Ref<Kestrune::Storyflow::OrvikFlowchart> chart = dropper.Flowchart();
    dropper.canAppear = true;
    dropper.Appear();
    Wait(3);
    dropper.CallFlowChartWithInitBlock();
    Wait(1);
    // The round has to be under way here, or the last check would pass without testing anything.
    ASSERT_TRUE(chart->HasExecutingBlocks());

    Destroy(&dropper.Owner());
    Frame(2);
    // The command waits for the dropper's walk. When he is gone it has to finish instead of
    // waiting for ever.
    EXPECT_FALSE(chart->HasExecutingBlocks());
}

} // namespace
