/*
 * Follows what a decoration slot shows and what it has saved, which are two different things. The
 * tests prepare saved variables, open the restaurant and then act through a cheat, a switch, the
 * decoration menu or an event, comparing the slot's sprite with the JSON record read back from the
 * save. A record's currentSprite of -1 means that no look was chosen, whatever the room displays.
 * The last test leaves the room aside and runs the content checks over an extra fitting.
 */
#include "devtools/ZDCheats.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/decoration/ToggleInDecor.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "restaurant/FloorTest.h"
#include "restaurant/ZDGameManager.h"
#include "shell/TransitionObject.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"

using namespace Engine;
using namespace Zandoro;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class DecorationSlotTest : public FloorTest {
protected:
    static DecorationJsonClass Record(std::string_view variable) {
        // Reads the record afresh from the save, so it shows what was stored and not what a
        // controller holds. The variable must already contain valid JSON, as value() throws on an
        // empty result.
        return Json::FromJson<DecorationJsonClass>(SaveManager::GetPersistentVariable<std::string>(variable)).value();
    }
};

TEST_F(DecorationSlotTest, TheCheatPutsTheFirstLookOnEveryEmptySlotForNothing) {
    Set("Currency:Currency_0_coins", 10);
    // Saved before the restaurant opens: a floor on which look 1 was bought, so the cheat meets a
    // filled slot beside the empty ones.
    Set("Decorations:R1_Floor_0", std::string(R"({"name":"R1_Floor_0","scene":1,"index":0,"currentSprite":1,)"
                                              R"("purchasedSprites":[0,1]})"));
    OpenRestaurant();
    const auto table = Scenes::FindByName("Table12(Clone)")->Get<RestaurantDecorationController>();
    ASSERT_EQ(Record("TablesGameplay:R1_Table_12").currentSprite, -1);
    EXPECT_FALSE(table->SceneRenderer()->Sprite());

    // The table goes from -1 to look 0, which is also entered as purchased; the wall decoration
    // shows that other kinds of slot are reached too.
    ZDCheats::SkinFurniture().Raise();

    EXPECT_EQ(Record("TablesGameplay:R1_Table_12").currentSprite, 0);
    EXPECT_EQ(Record("TablesGameplay:R1_Table_12").purchasedSprites, List<int>{0});
    EXPECT_TRUE(table->SceneRenderer()->Sprite());
    EXPECT_GE(Record("Decorations:R1_WallDecoration_0").currentSprite, 0);
    // What was bought already stays as it is, and nothing is charged.
    EXPECT_EQ(Record("Decorations:R1_Floor_0").currentSprite, 1);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(DecorationSlotTest, TheSwitchForTheWholeRoomShowsTheFirstLookOfEverySlotAndBuysNothing) {
    Set("Activities:ShowAllFurniture", true);
    OpenRestaurant();
    const auto table = Scenes::FindByName("Table12(Clone)")->Get<RestaurantDecorationController>();
    // The sprite is that of the first item, yet the record stays at -1: the switch changes the
    // display and must not write to the save, or the looks would remain after it is turned off.
    EXPECT_EQ(table->SceneRenderer()->Sprite(),
              Assets::Load<ItemContent>("Furniture/Tables")->itemData->items[0].sprite);
    EXPECT_EQ(Record("TablesGameplay:R1_Table_12").currentSprite, -1);
}

TEST_F(DecorationSlotTest, TheBadgeWeighsALookPricedInCashAgainstTheCash) {
    // None of the floor's looks in coins is below 100; the finest costs 400 in cash.
    Set("Floors:Floors_3_Midnight", 1);
    OpenRestaurant();
    const List<Ref<RestaurantDecorationController>> slots = Scenes::FindAll<RestaurantDecorationController>();
    // Picked by its variable, since the badge is asked for by one slot and the order of the found
    // slots says nothing.
    const auto floor =
        *std::ranges::find_if(slots, [](const auto& slot) { return slot->VariableName() == "R1_Floor_0"; });
    const auto menu = ZDGameManager::MainHud()->Decoration();
    // The balances have to be set before the button is enabled, because the alert is read straight
    // after it. The menu is put back first, so the second answer does not rest on the first.
    const auto badgeWith = [&](int coins, int cash) {
        menu->RunAnimation(false);
        Set("Currency:Currency_0_coins", coins);
        Set("Currency:Currency_1_cash", cash);
        floor->EnableDecorationButton();
        return menu->AlertShown();
    };
    // The coins are the same in both calls, so the cash alone decides: 300 is short of the 400
    // that the finest look costs, 500 covers it. Compared with the 100 coins, that look would be
    // out of reach both times.
    EXPECT_FALSE(badgeWith(100, 300));
    EXPECT_TRUE(badgeWith(100, 500));
}

TEST_F(DecorationSlotTest, DecorationModeHidesWhatWasShownAndBringsBackOnlyThat) {
    OpenRestaurant();
    const Ref<Object> shown = Object::Create("Shown");
    const Ref<Object> hidden = Object::Create("Hidden");
    shown->Add<ToggleInDecor>();
    hidden->Add<ToggleInDecor>();
    hidden->SetActive(false);
    // Gives the new components a frame to start in before the event is raised.
    Frame();

    TransitionObject::OnDecorToggled().Raise();
    EXPECT_FALSE(shown->IsActive());
    EXPECT_FALSE(hidden->IsActive());

    // Hidden was inactive before decoration mode began, so leaving the mode must not switch it on.
    // Setting everything active here would.
    TransitionObject::OnDecorToggled().Raise();
    EXPECT_TRUE(shown->IsActive());
    EXPECT_FALSE(hidden->IsActive());

    // With Shown destroyed the event is raised once more: it must get by without the lost object
    // and still leave Hidden alone.
    Destroy(shown);
    Frame();
    TransitionObject::OnDecorToggled().Raise();
    EXPECT_FALSE(hidden->IsActive());
}

// A second fitting that brings a waitress would queue her twice, so the check refuses it.
TEST_F(DecorationSlotTest, TheCheckWantsOneFittingThatBringsEachEmployee) {
    // The spare stands beside the fitting that the shipped restaurant has for the Waitress, which
    // makes two. The Manager still has one and must not be named, so the count has to go by
    // employee.
    Write("Restaurant1/Objects/30-Spare.yaml", R"(
components: {NSceneObject: {}}
children:
  - name: SpareWaitressStation
    use: Restaurant/StationFitting
    components:
      BrokenActivityController:
        productVariable: !var BrokenTiers:BrokenTiers_3_R1_WaitressStation
        activityIdReference: 1420
        itemVariable: !var Decorations:R1_EmployeePlaces_0
        brokenVariable: !var BrokenDecorations:R1_WaitressStation
        employee: Waitress
)");
    EXPECT_THAT(Checks::Run().ToString(), AllOf(HasSubstr("2 fittings bring the Waitress, where exactly one must"),
                                                Not(HasSubstr("bring the Manager"))));
}

} // namespace
