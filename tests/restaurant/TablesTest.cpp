/*
 * Plays out what happens at the restaurant's tables: paying, dirt, scraps, the purse table and the
 * end of a wave. A test writes its data files and sets its variables first, then opens the
 * restaurant, because the floor is built from them at that point. After that it drives guests by
 * waiting for states or by calling the components directly, and reads the outcome from coins, seat
 * availability and label texts. Seats are addressed by their index in one shared list, which grows
 * and shrinks as the purse table opens and closes. The last two tests turn to ingredients and to
 * the data check, which needs no open restaurant.
 */
#include "FloorTest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/ui/Label.h"
#include "restaurant/customers/PathToTable.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/tables/CustomerTableCurrency.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/Scraps.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/SpecialTableBehaviour.h"
#include "restaurant/tables/TableAvailability.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"

using namespace Engine;
using namespace Zandoro;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class TablesTest : public FloorTest {
protected:
    // Climbs from the first seat to the ancestor that carries TableAvailability, so it needs at
    // least one listed seat.
    static Object& StandingTable() {
        return Seats().Paths()[0]->component->Owner().FindInParents<TableAvailability>()->Owner();
    }
    static Ref<Recipe> Dish(const std::string& name) { return Assets::Load<Recipe>("Food/Recipes/" + name); }

    // Takes the seat before leaving the money, as a guest would have; picking the money up is what
    // frees it again. The money always goes through the standing table's behaviour, whichever seat
    // is given.
    static void LeaveMoney(int seat, const std::string& dish) {
        Seats().Paths()[seat]->available = false;
        StandingTable().Get<TableBehaviourAfterLeaving>()->LeaveMoneyOnTable(Seats().Paths()[seat], CurrencyType::Coins,
                                                                             *Dish(dish));
    }

    /// Makes the second table a special one, standing, at which so many have eaten.
    void OpenWithSpecialTable(int served) {
        // The collection has to declare Served before Set or the table's customersServed can refer
        // to it.
        Write("SaveManager/CollectionsNew/Purse.yaml", "- {collection: Purse, variables: [{name: Served, type: Int}]}");
        // With 10 customers for 100 coins and 5 cash, each guest is worth 10 coins and half a
        // cash. Waiting and eating take 1 each to keep the tests short.
        Write("Restaurant1/Slots/Table11.yaml", R"(
use: Restaurant/Table
components:
  NActivityController: {data: Restaurant1/Activities/Slots/Table11}
  RestaurantDecorationController: {index: 11, activityVariable: !var TablesGameplay:R1_Table_11}
children:
  - name: Main/Top
    components:
      DirtyTable: !remove
      TableAvailability: {pathType: Special}
      SpecialTableBehaviour:
        {maxCustomers: 10, maxCoinsPayment: 100, maxCashPayment: 5, customersWaitTime: 1, customersEatTime: 1,
         balloon: Purse, tappyHand: Hand, textCoins: Purse/Coins, textCash: Purse/Cash, customersServed: !var Purse:Served}
    children:
      - {name: Hand, active: false}
      - {name: Purse, children: [{name: Coins, components: {Label: {}}}, {name: Cash, components: {Label: {}}}]}
)");
        // Both values must be in place before the restaurant opens, since the table takes its
        // count and its decoration state from them.
        Set("Purse:Served", served);
        Set("TablesGameplay:R1_Table_11", std::string(R"({"currentSprite":0,"purchasedSprites":[0]})"));
        OpenRestaurant();
    }
    // Gives coins and cash as the labels show them, each with its maximum, such as "70/100 3/5".
    static std::string Purse() {
        const Object& table = Scenes::Find<SpecialTableBehaviour>()->Owner();
        return table.FindChild("Purse/Coins")->Get<Label>()->Text() + " " +
               table.FindChild("Purse/Cash")->Get<Label>()->Text();
    }
};

TEST_F(TablesTest, AMainDishPaysByItsLevelAndAMissingCellPaysNothing) {
    OpenRestaurant();
    // Level 9 has no cell in the costs, so it pays 0 and is logged, yet the money is still cleared
    // away. Each round must leave the seat free, as the next one uses seat 0 again.
    for (const auto& [level, coins] : {std::pair{0, 13}, {2, 22}, {9, 0}}) {
        const int before = Coins();
        Dish("SalmonMaki")->SetRecipeLevel(level);
        LeaveMoney(0, "SalmonMaki");
        Scenes::Find<CustomerTableCurrency>()->PickMoney();
        EXPECT_EQ(Coins() - before, coins) << level;
        EXPECT_TRUE(Seats().CheckIfRestaurantEmpty());
    }
    EXPECT_TRUE(Logged("no level9"));
}

TEST_F(TablesTest, AResetDropsOnlyTheMoneyOfTheSeatsThatItFrees) {
    OpenRestaurant();
    ServeIdle(Spawn());
    // This money belongs to a seat where no guest sits, so the reset must leave it alone.
    LeaveMoney(1, "SalmonMaki");
    const int before = Coins();
    Customers().ResetSittingCustomers();
    const Customer next = Spawn();

    // Picking up frees the seats whose money it takes. Money kept from the guest who was reset
    // would add to the 13 coins and free the seat under the newcomer, who has taken it since.
    Scenes::Find<CustomerTableCurrency>()->PickMoney();
    EXPECT_EQ(Coins() - before, 13);
    EXPECT_FALSE(next->Path()->available);
    EXPECT_TRUE(Seats().Paths()[1]->available);
}

TEST_F(TablesTest, TheHandymansWipingGoesOnAfterTheTableWasHidden) {
    OpenRestaurant();
    const auto dirt = StandingTable().Get<DirtyTable>();
    dirt->SetInitialDirt();
    // The second call must not enter the table twice in the employees' list of dirty tables; the
    // count below stays 1.
    dirt->SetInitialDirt();
    dirt->EnableDirtBehaviour();
    EXPECT_EQ(Game::IdleManager()->EmployeeEffects()->dirtyTables.Count(), 1);
    int reports = 0;
    dirt->OnCleanedAfterDecoToggled.Add(dirt.Get(), [&](const Ref<DirtyTable>&) { ++reports; });

    dirt->StartRoutine(dirt->AutoCleanTable({}));
    Wait(1);
    // Hides the table in the middle of the wiping. Five seconds go by without a clean seat, and
    // once the table is shown again the wiping finishes within 1.7 seconds and reports once.
    dirt->Owner().SetActive(false);
    Wait(5);
    EXPECT_FALSE(Seats().HasCleanSeat());
    dirt->Owner().SetActive(true);
    Wait(1.7);
    EXPECT_TRUE(Seats().HasCleanSeat());
    EXPECT_EQ(reports, 1);
}

TEST_F(TablesTest, ScrapsFillEachSpotOnceAndACleanedSpotIsFreeAgain) {
    OpenRestaurant();
    ScrapsManager& scraps = *Game::IdleManager()->Scraps();
    // Far more calls than there are spots, so a spot that could be filled twice would push the
    // count past six.
    for (int roll = 0; roll < 300; ++roll) {
        scraps.SetScraps();
    }
    EXPECT_EQ(scraps.ActiveScraps().Count(), 6);
    EXPECT_FALSE(scraps.IsScrapSpotAvailable());
    scraps.ActiveScraps().front()->CleanScraps();
    // Counted without a frame in between: the cleaned scraps have to be gone from the scene at
    // once.
    EXPECT_EQ(Scenes::FindAll<Scraps>().Count(), 5);
    EXPECT_TRUE(scraps.IsScrapSpotAvailable());
}

TEST_F(TablesTest, TheSpecialTableFillsItsPurseAndItsCustomersEndTheWave) {
    OpenWithSpecialTable(7);
    // 7 guests of 10 make 70 of 100 coins; 7 × 5 / 10 is 3.5 cash, rounded down to 3.
    EXPECT_EQ(Purse(), "70/100 3/5");
    for (const Seat& seat : Seats().Paths()) {
        // Leaves only the purse's seats open, so that the whole wave has to sit there.
        seat->available = seat->type == PathType::Special;
    }
    const int before = Coins();
    Customers().StartWave();
    Until([] { return !Customers().IsWave(); });
    // Two more guests make nine: 90 coins, and 4.5 cash shown as 4. The player's own coins stay as
    // they were, because the earnings wait in the purse.
    EXPECT_EQ(Purse(), "90/100 4/5");
    EXPECT_EQ(Coins(), before);

    Until(Spawn(), State::Exit);
    EXPECT_EQ(Purse(), "100/100 5/5");
    // The tenth guest fills the purse, which takes its two seats out of the list and leaves the
    // two ordinary ones.
    EXPECT_EQ(Seats().Paths().Count(), 2);
}

TEST_F(TablesTest, AKitchenCloseEndsTheWaveWhenNobodyIsLeftToServe) {
    OpenWithSpecialTable(0);
    // Closes one seat of each table. Seats 0 and 1 are the ordinary table's, 2 and 3 the purse's,
    // so one of each kind stays open for the two guests.
    Seats().Paths()[1]->available = false;
    Seats().Paths()[3]->available = false;
    Customers().StartWave();
    Until([] { return Customers().CustomersWaiting() == 1 && Customers().totalCustomersInScene.Count() == 2; });
    // Which of the two takes the purse's seat is the draw's choice; the other sits at a table.
    Customer atPurse;
    Customer atTable;
    for (const Customer& customer : Customers().totalCustomersInScene) {
        (customer->Path()->type == PathType::Special ? atPurse : atTable) = customer;
    }
    // Both must be found before going on: had the two guests sat at the same kind of table, one of
    // these would be null and the steps below would use it.
    ASSERT_TRUE(atPurse);
    ASSERT_TRUE(atTable);
    // A guest leaving the purse does not end the wave by itself; the one at the ordinary table is
    // still to be served.
    Until(atPurse, State::Exit);
    EXPECT_TRUE(Customers().IsWave());

    // The guest at the purse lowered neither count, yet nobody is left to wait for.
    Customers().Eating();
    // Eating() is called directly in place of serving a dish, and with it the wave must close even
    // though the purse's guest was never counted off.
    EXPECT_FALSE(Customers().IsWave());
    EXPECT_TRUE(Customers().HasCompletedWave());
}

TEST_F(TablesTest, AnIdleTapOutsideAWaveLeavesTheKitchensCountAlone) {
    OpenWithSpecialTable(0);
    ASSERT_FALSE(Customers().IsWave());
    // The purse's guests take no idle order; which seat a guest takes is the draw's.
    for (const auto& seat : Seats().Paths()) {
        if (seat->type == PathType::Special) {
            seat->available = false;
        }
    }
    const Customer latecomer = Spawn();
    Until([&] { return latecomer->IdleBehaviour()->OrderReady(); });
    latecomer->SetAsIdleCustomer();
    Node count;
    // Reads the count by its member name into a node, which is why it is compared as text.
    ASSERT_TRUE(Customers().ReadMember("kitchenWaveCustomers", count));
    EXPECT_EQ(count.text, "0");
}

TEST_F(TablesTest, AFullPurseKeepsItsSeatsClosedFromTheStartUntilItIsCollected) {
    // 12 is beyond the maximum of 10, so the table starts full and its seats are missing from the
    // list.
    OpenWithSpecialTable(12);
    EXPECT_EQ(Seats().Paths().Count(), 2);
    const int before = Coins();
    Scenes::Find<SpecialTableBehaviour>()->OnPointerClick({});
    // Collecting pays the maximum of 100, not 12 × 10 = 120. It also empties the purse and puts
    // its two seats back at the end of the list.
    EXPECT_EQ(Coins() - before, 100);
    EXPECT_EQ(Purse(), "0/100 0/5");
    ASSERT_EQ(Seats().Paths().Count(), 4);
    EXPECT_EQ(Seats().Paths().back()->type, PathType::Special);
}

TEST_F(TablesTest, AnUnlockedIngredientAddsItsRecipesOnce) {
    OpenRestaurant();
    const OrdersManager& orders = *Game::OrdersManager();
    // Held by reference, so the later counts read the live list without asking for it again.
    const auto& possible = orders.Recipes()->PossibleRecipes();
    EXPECT_EQ(possible.Count(), 6);
    Set("Ingredients:Ingredients_5_Tuna", 1);
    // Setting the variable unlocks the ingredient; this call then brings the recipes up to date.
    // Tuna adds two to the six, TunaMaki among them but not TunaSashimi.
    orders.Ingredients()->GetCurrentIngredientsData();
    EXPECT_EQ(possible.Count(), 8);
    EXPECT_TRUE(possible.Contains(Dish("TunaMaki")));
    EXPECT_FALSE(possible.Contains(Dish("TunaSashimi")));

    Set("IngredientsLevelR1:R1_Tuna", 3);
    // An ingredient is looked up by two variable ids, one for its unlocking and one for its level;
    // level 3 gives the 6 uses and the rate of 4.
    const auto tuna =
        orders.Ingredients()->GetIngredientData(PersistentVariable<int>("Ingredients:Ingredients_5_Tuna").IdVariable(),
                                                PersistentVariable<int>("IngredientsLevelR1:R1_Tuna").IdVariable());
    EXPECT_EQ(tuna.uses, 6);
    EXPECT_EQ(tuna.refreshRate, 4);
}

TEST_F(TablesTest, TheCheckHoldsTheRulesOfTheFloor) {
    // Each file written here breaks a rule of its own, and a single run must report them all
    // rather than stop at the first.
    Write("Bad/Table.yaml",
          "{use: Restaurant/Table, children: [{name: Main/Top, children: [{name: Third, use: Restaurant/Seat}]}]}");
    Write("Bad/Customer.yaml", "{use: Customers/Otter, children: [{name: Hat}]}");
    Write(
        "Bad/Costs.yaml",
        "{asset: Recipes_Costs, stores: [Stores/Recipes], recipes_Costs: {columns: [level0], rows: {RiceBall: [1]}}}");
    Write("Food/Menu.yaml", "{asset: RestaurantRecipes, store: Stores/Recipes, totalRecipes: [Food/Recipes/SalmonMaki, "
                            "Food/Recipes/TunaNigiri]}");
    // RiceBall has a level0 cell, so its first gap is level1; GreenTea has no row at all, so its
    // gap is already level0.
    EXPECT_THAT(Checks::Run().ToString(),
                AllOf(HasSubstr("at most two seats"), HasSubstr("at most two children"), HasSubstr("allow no nigiri"),
                      HasSubstr("no level1 for \"RiceBall\""), HasSubstr("no level0 for \"GreenTea\"")));
}

} // namespace
