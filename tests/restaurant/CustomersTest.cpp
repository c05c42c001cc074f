/*
 * Follows customers from the door through the line, the seat and the meal to the exit, in waves
 * and one by one. The tests open the restaurant, start a wave or spawn customers, change seats or
 * ingredients at a chosen moment, and step frames until a state is reached. Most of them look for
 * what may be left behind when something interrupts that path: a moving line, a reserved seat, a
 * running wave or an effect outside its pool.
 */
#include "FloorTest.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/BasicObjectMovement.h"
#include "restaurant/customers/UnlockableCustomerController.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/tables/CustomerTableCurrency.h"
#include "restaurant/tables/PooledEffect.h"

using namespace Engine;
using namespace Zandoro;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using CustomersTest = FloorTest;

TEST_F(CustomersTest, TheKitchenFeedsAllWhoWaitAndTheyLeaveOneASecond) {
    OpenRestaurant();
    Customers().StartWave();
    Until([] { return Customers().CustomersWaiting() == 2; });
    // A copy of the list, so both guests can still be followed after they have left the
    // restaurant's own lists.
    const auto guests = Customers().customerControllers;

    Customers().Eating();
    EXPECT_FALSE(Customers().IsWave());
    EXPECT_THAT(Game::OrdersManager()->currentOrders, IsEmpty());
    Wait(0.5);
    // A second close finds them still at the table.
    Customers().Eating();
    // The second close at 0.5 seconds must not restart the departures. The first guest is gone
    // after 0.5 + 0.6 = 1.1 seconds, where a restart would have held him until 1.5, and the next
    // one follows a second later.
    EXPECT_EQ(Customers().CustomersWaiting(), 0);
    Wait(0.6);
    EXPECT_EQ(guests[0]->State(), State::Exit);
    EXPECT_EQ(guests[1]->State(), State::Eating);
    Wait(1);
    EXPECT_EQ(guests[1]->State(), State::Exit);

    // They were fed while still thinking, and must not order on their way out.
    Until([&] {
        // Sits inside the condition so that it is checked on every frame until the room is empty.
        EXPECT_FALSE(guests[0]->IdleBehaviour()->OrderReady() || guests[1]->IdleBehaviour()->OrderReady());
        return Customers().totalCustomersInScene.empty() && Seats().CheckIfRestaurantEmpty();
    });
}

TEST_F(CustomersTest, AWaveServedFirstInTheKitchenAndThenIdleEndsWithItsLastCustomer) {
    OpenRestaurant();
    Customers().isStoryWave = true;
    Customers().StartWave();
    Until([] { return Customers().CustomersWaiting() == 1; });
    // The newest customer is at the end of the list. With one guest waiting, this one has not got
    // that far, so closing the kitchen does not feed him and the wave stays open.
    const Customer latecomer = Customers().totalCustomersInScene.back();
    Customers().Eating();
    EXPECT_TRUE(Customers().IsWave());

    ServeIdle(latecomer);
    // His departure is the last one, so it ends the wave and clears the story mark as well.
    EXPECT_FALSE(Customers().IsWave());
    EXPECT_TRUE(Customers().HasCompletedWave());
    EXPECT_FALSE(Customers().isStoryWave);
}

TEST_F(CustomersTest, PassesThatTheFullLineRefusesAreNotCounted) {
    OpenRestaurant();
    for (const Seat& seat : Seats().Paths()) {
        // With every seat dirty nobody can sit down, so the whole wave goes to the line.
        seat->status = PathStatus::Dirty;
    }
    Customers().StartWave();
    Wait(10);
    Node count;
    // Reads the count by its member name. The value comes back as text, hence the comparison with
    // "4".
    ASSERT_TRUE(Customers().ReadMember("kitchenWaveCustomers", count));
    EXPECT_EQ(Line().Count(), 4);
    // Ten seconds bring more attempts than the line has room for, yet only the four accepted
    // customers may count.
    EXPECT_EQ(count.text, "4");
}

TEST_F(CustomersTest, ACustomerWhoseSeatIsTakenMeanwhileGoesBackToTheHeadOfTheLine) {
    OpenRestaurant();
    Spawn();
    // The first customer has one seat and the other is closed, so the next customer has to queue.
    Seats().Paths()[1]->available = false;
    const Customer head = Spawn();
    Until(head, State::Queuing);
    Seats().Paths()[1]->available = true;
    // The head has left the line and is on his way to the seat when the intruder is spawned and
    // gets it.
    Until([] { return Line().empty(); });

    const Customer intruder = Spawn();
    const Customer third = Spawn();
    Wait(1);
    EXPECT_TRUE(intruder->Path());
    // He returns to the front and not to the end, so the third customer is behind him.
    EXPECT_THAT(Line(), ElementsAre(head, third));
    const float waitY = RestaurantManager::Current()->WaitPoint()->Position().y;
    // Places in the line are 0.4 apart, counted from the wait point: 0.4 for the first and 0.8 for
    // the second.
    EXPECT_NEAR(head->Owner().Position().y, waitY + 0.4, 0.001);
    EXPECT_NEAR(third->Owner().Position().y, waitY + 0.8, 0.001);
}

TEST_F(CustomersTest, AResetWhileTheLineMovesLeavesItAbleToMoveAgain) {
    OpenRestaurant();
    Customers().StartWave();
    Wait(1);
    Spawn();
    const Customer last = Spawn();
    Until(last, State::Queuing);
    Seats().Paths()[0]->available = true;
    Until([&] { return last->QueueMovement()->IsMoving(); });

    // Comes while the line is closing up. If the movement survived the reset, the line would keep
    // counting as moving.
    Customers().ResetSittingCustomers();
    EXPECT_FALSE(last->QueueMovement()->IsMoving());
    EXPECT_TRUE(Seats().CheckIfRestaurantEmpty());
    EXPECT_FALSE(Customers().IsWave());
    // A wave that was broken off is neither running nor completed.
    EXPECT_FALSE(Customers().HasCompletedWave());
}

TEST_F(CustomersTest, WithNoPossibleRecipeCustomersLeaveUnfedAndTheWaveEnds) {
    for (const auto* staple : {"0_Rice", "2_Salmon", "4_Tea"}) {
        // Without these staples no recipe can be made. They are set to zero before the restaurant
        // opens.
        Set(fmt::format("Ingredients:Ingredients_{}", staple), 0);
    }
    OpenRestaurant();
    const int coins = Coins();
    Customers().StartWave();
    Until([] { return Customers().totalCustomersInScene.empty(); });
    EXPECT_TRUE(Logged("no recipe"));
    EXPECT_FALSE(Customers().IsWave());
    EXPECT_TRUE(Seats().CheckIfRestaurantEmpty());
    // Customers who were not fed leave no money.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(CustomersTest, ANewCustomerIsAnnouncedOnlyWhenItGetsASeat) {
    Set("Ratings:R1_Rating", 1);
    Set("Customers:Customers_4_Raccoon", UnlockableCustomerController::appeared);
    // The raccoon has already been seen and the deer is only unlocked, so the deer is first among
    // those who are to appear.
    Set("Customers:Customers_5_Deer", UnlockableCustomerController::unlocked);
    OpenRestaurant();
    const auto deer = Customers().customersSetToAppear.front().As<UnlockableCustomerController>();
    for (const Seat& seat : Seats().Paths()) {
        // With all seats closed the deer gets no further than the line, where it must not yet
        // count as having appeared.
        seat->available = false;
    }
    EXPECT_EQ(Spawn(), deer);
    Until(deer, State::Queuing);
    EXPECT_EQ(deer->CustomerVariable(), UnlockableCustomerController::unlocked);

    // Sent home from the line, it is still the next to be new.
    Customers().ResetSittingCustomers();
    Customers().SetNewClientAppeared(false);
    EXPECT_EQ(Spawn(), deer);
    Seats().Paths()[0]->available = true;
    Until(deer, State::TakingSeat);
    EXPECT_EQ(deer->CustomerVariable(), UnlockableCustomerController::appeared);
    EXPECT_FALSE(Customers().customersSetToAppear.Contains(deer));
}

TEST_F(CustomersTest, ACopyOfACustomerAtItsMealStartsAfresh) {
    OpenRestaurant();
    const Customer original = Spawn();
    Until([&] { return original->IdleBehaviour()->OrderReady(); });
    original->SetAsIdleCustomer();
    Until(original, State::Eating);
    // Lets the meal run on a little, so the copy is taken from a figure in the middle of its
    // eating movement.
    Wait(0.3);

    const Customer copy = Instantiate(original);
    copy->Owner().SetActive(false);
    // The copy must not keep the scale that the meal had given the original's body at that moment.
    EXPECT_EQ(copy->Owner().FindChild("Figure/Body")->LocalScale(), Vec2(1));
    copy->Owner().SetActive(true);
    // Spawned by hand, because a copy made with Instantiate did not come through SpawnCustomer.
    copy->OnObjectSpawned();
    // Nothing that was attached to the original for its meal may remain on the copy.
    EXPECT_EQ(copy->Owner().ChildCount(), 2);
    ServeIdle(copy);
}

TEST_F(CustomersTest, TheSteamOfEachDishGoesBackToItsPool) {
    OpenRestaurant();
    for (int round = 0; round < 3; ++round) {
        ServeIdle(Spawn());
        ServeIdle(Spawn());
        Scenes::Find<CustomerTableCurrency>()->PickMoney();
    }
    // Six dishes were served, two in each of three rounds, so two effects in total means that they
    // were reused. The second search leaves out inactive objects and must find none still showing.
    EXPECT_EQ(Scenes::FindAll<PooledEffect>(Include::Inactive).Count(), 2);
    EXPECT_TRUE(Scenes::FindAll<PooledEffect>().empty());
}

TEST_F(CustomersTest, ANewWalkCancelsTheRunningOne) {
    Open("- {name: Walker, components: {BasicObjectMovement: {}}}");
    const auto walker = At("Walker")->Get<BasicObjectMovement>();
    std::string arrivals;
    walker->MoveTo({10, 0}, 1, {walker.Get(), [&] { arrivals += "far"; }});
    Wait(0.5);
    // A duration of 0 arrives at once. The first walk would have ended at 1 second and the test
    // watches until 1.5, so a walk that was not cancelled would add "far" and move the walker
    // away.
    walker->MoveTo({0, 1}, 0, {walker.Get(), [&] { arrivals += "near"; }});
    Wait(1);
    EXPECT_EQ(arrivals, "near");
    EXPECT_EQ(At("Walker")->Position(), Vec2(0, 1));
}

} // namespace
