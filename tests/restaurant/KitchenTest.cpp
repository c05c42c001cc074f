/*
 * Plays the kitchen as a player does, pressing bins, tapping the finishing spot and clicking
 * balloons, then checks the streak, what is left in the scene and whether the kitchen closes. The
 * fixture's helpers chain: OpenWithTeas opens the restaurant before the kitchen, Cook stacks
 * before it taps, and Serve sends off the dish that Cook waited for. They keep no state of their
 * own and look their objects up in the running scene at each call.
 */
#include "FloorTest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"
#include "framework/NTimeManager.h"
#include "platform/local/HouseAds.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/ChefController.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/GameIngredient.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/OrdersCombo.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/SpeedCookingButton.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "restaurant/kitchen/VerifyOrder.h"

using namespace Engine;
using namespace Zandoro;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class KitchenTest : public FloorTest {
protected:
    static Ref<Recipe> Dish(const std::string& name) { return Assets::Load<Recipe>("Food/Recipes/" + name); }
    // The path starts at the object that owns OrdersInKitchen, so a kitchen has to be open before
    // this, Balloon or Bin is used.
    static Ref<Object> Part(const std::string& path) {
        return Scenes::Find<OrdersInKitchen>()->Owner().FindChild(path);
    }
    static VerifyOrder& Balloon(const std::string& side) { return *Part("Serve/" + side)->Get<VerifyOrder>(); }
    static GameIngredient& Bin(const std::string& name) { return *Part("Bins/" + name)->Get<GameIngredient>(); }
    static int Streak() { return Scenes::Find<OrdersCombo>()->CurrentStreak(); }

    // Needs an open restaurant. The orders replace the whole list and are in place before
    // GoToKitchen, and the wait lets the kitchen open before a test touches it.
    void OpenKitchen(const List<Ref<Recipe>>& orders) {
        Game::OrdersManager()->currentOrders = orders;
        Game::Instance()->GoToKitchen();
        Wait(0.7);
    }
    void OpenWithTeas(int count) {
        OpenRestaurant();
        OpenKitchen(List<Ref<Recipe>>(count, Dish("GreenTea")));
    }

    // Presses the bins in the recipe's order, which counts for bases. An ingredient listed twice
    // presses the same bin twice, the second time once it is ready again.
    void Stack(const Recipe& recipe) {
        for (const Ingredient& ingredient : recipe.Ingredients()) {
            Until([&] { return Bin(ingredient.name).IsReady(); });
            Bin(ingredient.name).OnPointerDown({});
        }
    }
    void Cook(const Recipe& recipe) {
        Stack(recipe);
        TapsToFinish& spot = *Scenes::Find<TapsToFinish>();
        for (int tap = 0; tap < spot.CurrentTapsToFinish(); ++tap) {
            spot.OnPointerDown({});
        }
        Until([] { return bool(Scenes::Find<FinishedOrder>()); });
    }
    // Returning means only that the dish is gone, not that it was right: a wrong one leaves the
    // scene too, so tests look at the streak.
    void Serve(const std::string& side) {
        Balloon(side).OnPointerClick({});
        Until([] { return !Scenes::Find<FinishedOrder>(); });
    }
    void UntilClosed() {
        Until([] { return !Game::IsCookingStationOn(); });
    }
};

TEST_F(KitchenTest, EveryShippedRecipeCanBeCookedAndLooksLikeItself) {
    for (const Ingredient& each : Assets::Load<RestaurantIngredients>("Food/Ingredients")->Ingredients()) {
        Set(fmt::format("Ingredients:Ingredients_{}_{}", each.inventoryID, each.name), 1);
    }
    OpenRestaurant();
    for (const Ref<Recipe>& recipe : Assets::Load<RestaurantRecipes>("Food/Menu")->TotalRecipes()) {
        SCOPED_TRACE(recipe->AssetName());
        OpenKitchen({recipe});
        Cook(*recipe);
        // This has to come before Serve, which waits until the finished dish is no longer there.
        EXPECT_EQ(Scenes::Find<FinishedOrder>()->BaseFor(*recipe)->AssetName(), recipe->RecipeSprite()->AssetName());
        Serve("Left");
        ASSERT_EQ(Streak(), 1);
        // A kitchen that is still on is not opened again, so the next recipe has to wait for this
        // one to close.
        UntilClosed();
    }
}

// Bases must agree in number and order. Extras must agree in number, and each one on the plate
// must occur in the recipe, whatever its place: Axx passes for Axy, while the z of Axz fails. 1xA
// equals Ax1 because only the order among bases counts.
TEST(RecipeValidationTest, BasesMatchInOrderAndExtrasInAny) {
    // Capitals are bases, small letters extras, and digits sides.
    const auto ingredients = [](std::string_view letters) {
        List<Ingredient> list;
        for (const char letter : letters) {
            Ingredient& added = list.emplace_back();
            added.name = letter;
            if (!std::isupper(letter)) {
                added.type = std::isdigit(letter) ? IngredientType::Side : IngredientType::Extra;
            }
        }
        return list;
    };
    for (const auto& [plate, recipe, matches] : {std::tuple{"AB", "AB", true},
                                                 {"BA", "AB", false},
                                                 {"A", "AB", false},
                                                 {"1xA", "Ax1", true},
                                                 {"Ax", "A", false},
                                                 {"Ax", "Ay", false},
                                                 {"Axx", "Axy", true},
                                                 {"Axz", "Axy", false},
                                                 {"", "A", false}}) {
        EXPECT_EQ(RecipeValidation::Matches(ingredients(plate), ingredients(recipe)), matches)
            << plate << " " << recipe;
    }
}

TEST(KitchenPlacementTest, NarrowAndLongScreensHaveTheirOwnPlaceAndOthersKeepTheTemplates) {
    // The second and third arguments are the places for narrow and long screens. 1.49 still counts
    // as narrow and 1.5 no longer does; 1.9 is already long and 1.89 is not yet. 16:9 is about
    // 1.78, which lies between and yields no place.
    for (const auto& [aspect, place] : {std::pair{4.0F / 3, std::optional(1)},
                                        {1.49F, 1},
                                        {1.5F, std::nullopt},
                                        {16.0F / 9, std::nullopt},
                                        {1.89F, std::nullopt},
                                        {1.9F, 2},
                                        {21.0F / 9, 2}}) {
        EXPECT_EQ(KitchenManager::ForScreen(aspect, 1, 2), place) << aspect;
    }
}

TEST_F(KitchenTest, AKitchenWithoutOrdersClosesByItself) {
    OpenWithTeas(0);
    Wait(0.6);
    EXPECT_FALSE(Game::IsCookingStationOn());
}

TEST_F(KitchenTest, AKitchenThatIsOpenIsNotOpenedAgain) {
    OpenWithTeas(2);
    Game::Instance()->GoToKitchen();
    Wait(0.7);
    EXPECT_EQ(Scenes::FindAll<OrdersInKitchen>().Count(), 1);
    EXPECT_EQ(Scenes::Find<OrdersInKitchen>()->TotalOrders(), 2);
}

TEST_F(KitchenTest, TheLastBalloonToRestComesBackAtOnce) {
    OpenWithTeas(6);
    for (const char* side : {"Left", "Middle", "Right"}) {
        Balloon(side).SetAsCompletedOrder();
    }
    Wait(1);
    EXPECT_FALSE(Balloon("Left").Balloon()->isActive);
    // Right was completed last, when the other two were already done, so it skips the rest. Left
    // still sits out its own, which ends between 1 and 3.1 seconds after completion.
    EXPECT_TRUE(Balloon("Right").Balloon()->isActive);
    Wait(2.1);
    EXPECT_TRUE(Balloon("Left").Balloon()->isActive);
}

TEST_F(KitchenTest, ACustomerWhoSitsWhileTheLastBalloonLeavesCanBeServed) {
    OpenWithTeas(3);
    Balloon("Left").SetAsCompletedOrder();
    Balloon("Middle").SetAsCompletedOrder();
    Wait(1);
    Balloon("Right").SetAsCompletedOrder();
    // The last order is done and its balloon is on its way out, so the tea bin is not ready. The
    // next customer has to arrive in just this state, or the test would show nothing.
    ASSERT_FALSE(Bin("Tea").IsReady());

    Game::OrdersManager()->currentOrders.push_back(Dish("GreenTea"));
    Customers().OnCustomerWaiting.Raise();
    Cook(*Dish("GreenTea"));
    Serve("Left");
    UntilClosed();
}

TEST_F(KitchenTest, AWrongDishKeepsTheComboAndARawPlateEndsIt) {
    OpenWithTeas(3);
    Balloon("Left").SetAsCompletedOrder();
    Cook(*Dish("SalmonNigiri"));
    Serve("Middle");
    EXPECT_EQ(Streak(), 1);
    // Stacked but never tapped, this is the raw plate. It breaks the streak although its
    // ingredients are the ones ordered, while the wrong but finished dish above did not.
    Stack(*Dish("GreenTea"));
    Balloon("Middle").OnPointerClick({});
    EXPECT_EQ(Streak(), 0);

    Balloon("Middle").SetAsCompletedOrder();
    const float window = Scenes::Find<OrdersCombo>()->WindowSeconds();
    // The window is bracketed: with 10 seconds, say, the streak is looked at after 9.9 and again
    // after 10.4.
    Wait(window - 0.1F);
    EXPECT_EQ(Streak(), 1);
    // The wheel refills for a moment before it starts to run down.
    Wait(0.5);
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(OrdersCombo::CalculateExtraTips(1), 0);
    EXPECT_THAT(OrdersCombo::CalculateExtraTips(4), AllOf(testing::Ge(9), testing::Le(12)));
}

TEST_F(KitchenTest, ADishWhoseOrderIsCompletedDuringItsFlightCompletesNothing) {
    OpenWithTeas(2);
    Cook(*Dish("GreenTea"));
    Balloon("Left").OnPointerClick({});
    // The click has sent the dish off, and the order is completed from elsewhere before it lands.
    // The streak of 1 comes from this call alone; a dish that still counted would make it 2.
    Balloon("Left").SetAsCompletedOrder();
    Wait(0.5);
    EXPECT_EQ(Streak(), 1);
    EXPECT_FALSE(Scenes::Find<FinishedOrder>());
    EXPECT_TRUE(Bin("Tea").IsReady());
}

TEST_F(KitchenTest, ClosingInMidCookingStopsTheLoops) {
    const auto loops = [] {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Clip()->AssetName().starts_with("LOOP_");
        });
    };
    OpenWithTeas(1);
    Stack(*Dish("GreenTea"));
    Scenes::Find<TapsToFinish>()->OnPointerDown({});
    Wait(0.45);
    // Both loops have to be playing first, or the zero after closing would prove nothing.
    ASSERT_EQ(loops(), 2);
    Game::Instance()->BackToRestaurantAfterFocus();
    Wait(0.2);
    EXPECT_EQ(loops(), 0);
}

TEST_F(KitchenTest, TheLessonHasOneBalloonAndTakesOnlyTheRightIngredient) {
    OpenRestaurant();
    // Set before the kitchen opens, so that it opens as a lesson. The lesson asks for its own
    // three dishes, not for the order given here.
    Set("Tutorial:Finished_4070", false);
    OpenKitchen({Dish("SalmonMaki")});
    EXPECT_EQ(Scenes::FindAll<OrderBalloon>().Count(), 1);
    for (const char* name : {"CucumberMaki", "SalmonNigiri", "GreenTea"}) {
        Until([] { return Balloon("Middle").Balloon()->isActive; });
        // Were these counted as uses, they would empty the bin.
        for (int tap = 0; tap < 3 && name != std::string_view("CucumberMaki"); ++tap) {
            Bin("Cucumber").OnPointerDown({});
        }
        EXPECT_TRUE(Bin("Cucumber").IsReady());
        Cook(*Dish(name));
        Serve("Middle");
    }
    EXPECT_EQ(Streak(), 3);
    UntilClosed();
}

TEST_F(KitchenTest, TheChefsRestsGrowAndAStoredPositionIsClamped) {
    OpenRestaurant();
    const auto rest = [] {
        Scenes::Find<ChefController>()->SetChefCooldown();
        const auto end = SaveManager::GetPersistentVariable<DateTime>("Kitchen", "ChefCooldownEnd");
        // Rounding to whole seconds hides the moment between setting the end and reading the
        // clock: 29.98 counts as 30.
        return std::lround((end - NTimeManager::CurrentTime()).TotalSeconds());
    };
    Set("Session:ChefCooldownPosition", -3);
    // Braces evaluate from left to right, which matters because each call moves the position on.
    // The stored -3 is treated as the start, and the third and fourth calls share the longest
    // rest.
    const std::array rests{rest(), rest(), rest(), rest()};
    EXPECT_LT(rests[0], rests[1]);
    EXPECT_LT(rests[1], rests[2]);
    EXPECT_EQ(rests[2], rests[3]);
    Set("Session:ChefCooldownPosition", 99);
    EXPECT_EQ(rest(), rests[3]);
}

TEST_F(KitchenTest, SpeedCookingServesWhoeverIsBeingCookedFor) {
    Platform::AdMediation::Install<Platform::HouseAds>();
    OpenRestaurant();
    Game::IdleManager()->SetOrderWaitSeconds(30);
    const Customer customer = Spawn();
    Until([&] { return customer->IdleBehaviour()->OrderReady(); });
    customer->SetAsIdleCustomer();
    Scenes::Find<SpeedCookingButton>()->TapAdButton();
    // Six seconds are far short of the 30 set above, so a customer who eats by now was served by
    // the speed-up.
    Wait(6);
    EXPECT_EQ(customer->State(), State::Eating);
    EXPECT_EQ(Game::IdleManager()->currentOrders, 0);

    // The kitchen hides the button, but must not stop its clock.
    OpenKitchen({Dish("GreenTea")});
    Wait(60);
    EXPECT_EQ(Game::IdleManager()->OrderWaitSeconds(), 30);
}

TEST_F(KitchenTest, TheCheckFindsOrdersThatCouldNeverBeServed) {
    const auto change = [&](const std::string& name, std::string_view fields) {
        Write("Food/Recipes/" + name + ".yaml",
              fmt::format("{{asset: Recipe, use: Food/Recipes/SalmonMaki, {}}}", fields));
    };
    // With SalmonMaki's ingredients, TunaMaki is reported as taken for it; RoeMaki's five portions
    // of rice go past the limit of 4 bases.
    change("TunaMaki", "ingredients: [Nori, Rice, Salmon]");
    change("RoeMaki", "ingredients: [Rice, Rice, Rice, Rice, Roe, Rice]");
    change("EggNigiri", "ingredients: [Egg], finishedOrderPath: Kitchen/Nothing");
    Write("Kitchen/Bins.yaml", "[]");
    // A balloon that never says that it has left, and a speed-up that the kitchen would cut short.
    Write("Kitchen/Balloon.yaml", "{components: {OrderBalloon: {}, Animator: {controller: {asset: AnimatorController, "
                                  "states: {Hidden: {}}, any: {Enter: Hidden}}}}}");
    Write("Hud/SpeedCooking.yaml", "{components: {SpeedCookingButton: {adButton: .}}}");
    // One run reports everything together, so a single text is searched. The balloon does define
    // Enter, hence no complaint about that trigger.
    EXPECT_THAT(Checks::Run().ToString(),
                AllOf(HasSubstr("taken for SalmonMaki"), HasSubstr("at most 4 bases"), HasSubstr("an order template"),
                      HasSubstr("a dish template"), HasSubstr("no bin of Rice"), HasSubstr("calls SetAfterExit"),
                      HasSubstr("no trigger Exit"), Not(HasSubstr("no trigger Enter")), HasSubstr("never hidden")));
}

} // namespace
