/*
 * Opens the restaurant and drives its staff through their controllers, checking friendship, rests,
 * cleaning, outfits, the hiring queue and rewards, both in the scene and in what is saved. Where a
 * test needs an earlier state, it writes the saved values first, opens the restaurant afterwards
 * and then lets time pass with Wait. Employee picks a role out of the scene by its type, so it is
 * used only after the restaurant is open. Saved records and the queue are compared as whole texts,
 * so the order of their fields counts too.
 */
#include "FloorTest.h"
#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "economy/TradingManagerUI.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/Checks.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/NTimeManager.h"
#include "restaurant/customers/PathToTable.h"
#include "restaurant/session/AdCustomerController.h"
#include "restaurant/session/AdUnlocks.h"
#include "restaurant/staff/AssistantEmployeeController.h"
#include "restaurant/staff/EmployeeData.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/staff/HandymanEmployeeController.h"
#include "restaurant/staff/ManagerEmployeeController.h"
#include "restaurant/staff/WaitressEmployeeController.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/TableAvailability.h"

using namespace Engine;
using namespace Zandoro;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class StaffTest : public FloorTest {
protected:
    template <class Role>
    static Role& Employee() {
        return *Scenes::Find<Role>();
    }
    // The const_cast is there because the reference is built from a non-const pointer, while the
    // owner comes in as const.
    static PointerEvent TapOn(const Object& object) { return {.hit = Ref<Object>(&const_cast<Object&>(object))}; }
    // Goes from the first seat's path up to the table that holds it, so a second call can make the
    // same table dirty again after it was cleaned.
    static Ref<DirtyTable> DirtyTableOfFirstSeat() {
        const auto table =
            Seats().Paths()[0]->component->Owner().FindInParents<TableAvailability>()->Owner().Get<DirtyTable>();
        table->SetInitialDirt();
        table->SetInitialDirt();
        table->EnableDirtBehaviour();
        return table;
    }
};

TEST_F(StaffTest, ATapThatALineOnScreenSwallowsLeavesTheNewcomerWaiting) {
    OpenRestaurant();
    WaitressEmployeeController& pim = Employee<WaitressEmployeeController>();
    pim.SetCharacterStory();
    Wait(3);
    ASSERT_TRUE(pim.InteractionCollider()->IsEnabled());

    const Ref<Kestrune::Storyflow::OrvikSayDialog> line =
        Kestrune::Storyflow::NarrativeAssets::GetSayDialogue(Kestrune::Storyflow::NarrativeAssets::defaultSayDialog);
    // The line is put on screen by hand. The tap below must change nothing, so that the same tap
    // can still start the story once the line is gone.
    line->Owner().SetActive(true);
    pim.OnPointerClick(TapOn(pim.Owner()));
    EXPECT_TRUE(pim.InteractionCollider()->IsEnabled());
    EXPECT_TRUE(pim.Owner().FindChild("Alert/Dots")->IsActive());
    EXPECT_FALSE(pim.Flowchart()->HasExecutingBlocks());

    line->Owner().SetActive(false);
    pim.OnPointerClick(TapOn(pim.Owner()));
    EXPECT_FALSE(pim.InteractionCollider()->IsEnabled());
    EXPECT_FALSE(pim.Owner().FindChild("Alert")->IsActive());
    EXPECT_TRUE(pim.Flowchart()->HasExecutingBlocks());
}

TEST_F(StaffTest, AnEndedIntroductionHiresAndAnEndedStoryBefriends) {
    OpenRestaurant();
    WaitressEmployeeController& pim = Employee<WaitressEmployeeController>();
    EXPECT_TRUE(pim.HasStoryAvailable());
    // Ending the introduction raises friendship to 1, switches the effect on, saves the hiring and
    // adds her to the unlocked employees that the stories know.
    pim.SetAfterIntro();
    EXPECT_EQ(pim.FriendshipLevel(), 1);
    EXPECT_TRUE(pim.EffectIsActive());
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Employees", "Employees_10_Waitress"), 1);
    EXPECT_TRUE(Game::Unlocks()->Stories()->unlockedEmployees.Contains(Ref<EmployeeController>(&pim)));

    // A story offered to somebody hired waits; told, it counts.
    pim.SetCharacterStory();
    EXPECT_TRUE(pim.HasPendingStory());
    // Level 3 is set directly, so the step that a told story adds shows as 3 + 1 = 4.
    pim.SetFriendshipLevel(3);
    pim.SetAfterStory();
    EXPECT_EQ(pim.FriendshipLevel(), 4);
    EXPECT_FALSE(pim.HasPendingStory());
    EXPECT_FALSE(pim.HasStoryAvailable());
}

TEST_F(StaffTest, ARestThatEndedWhileTheGameWasClosedIsOverAtOnce) {
    Set("EmployeesUnlocks:R1_Friendship_Manager", 1);
    Set("EmployeesStories:R1_RestEnd_Manager", NTimeManager::CurrentTime() - TimeSpan::FromSeconds(5));
    OpenRestaurant();
    EXPECT_TRUE(Employee<ManagerEmployeeController>().EffectIsActive());

    NewRun();
    // Everything is written again after NewRun, so the second half does not lean on the first. Its
    // rest ends 30 seconds ahead, and the 32 seconds below go just past that.
    Set("EmployeesUnlocks:R1_Friendship_Manager", 1);
    Set("EmployeesStories:R1_RestEnd_Manager", NTimeManager::CurrentTime() + TimeSpan::FromSeconds(30));
    OpenRestaurant();
    ManagerEmployeeController& oriel = Employee<ManagerEmployeeController>();
    EXPECT_FALSE(oriel.EffectIsActive());
    EXPECT_TRUE(oriel.Owner().FindChild("Alert/Timer")->IsActive());
    Wait(32);
    EXPECT_TRUE(oriel.EffectIsActive());
}

TEST_F(StaffTest, TheHandymansBatchEndsWhenATableThatWasHiddenIsClean) {
    Set("EmployeesUnlocks:R1_Friendship_Handyman", 1);
    OpenRestaurant();
    HandymanEmployeeController& bodo = Employee<HandymanEmployeeController>();
    const Ref<DirtyTable> table = DirtyTableOfFirstSeat();
    // Decoration mode has hidden the table before the handyman gets to it.
    table->Owner().SetActive(false);
    bodo.CleanTables();
    // The table leaves the waiting list as soon as the handyman takes it on, well before it is
    // clean, so an empty list says nothing about the seat.
    EXPECT_TRUE(Game::IdleManager()->EmployeeEffects()->dirtyTables.empty());
    Wait(3);
    EXPECT_FALSE(Seats().HasCleanSeat());

    table->Owner().SetActive(true);
    Wait(6);
    EXPECT_TRUE(Seats().HasCleanSeat());
    EXPECT_FALSE(table->EffectCol()->IsEnabled());
    // Free again, it takes the next dirty table.
    DirtyTableOfFirstSeat();
    // He takes on work only when his batch has ended. Had the hidden table kept it open, the new
    // one would stay in the list.
    bodo.CleanTables();
    EXPECT_TRUE(Game::IdleManager()->EmployeeEffects()->dirtyTables.empty());
}

TEST_F(StaffTest, TheWaitressTakesAnOrderPastThePlayersLimitAndTheAssistantFinishesOne) {
    Set("EmployeesUnlocks:R1_Friendship_Waitress", 1);
    Set("EmployeesUnlocks:R1_Friendship_Assistant", 1);
    OpenRestaurant();
    IdleManager& idle = *Game::IdleManager();
    const Customer customer = Spawn();
    Until([&] { return customer->IdleBehaviour()->OrderReady(); });
    // The count is put at the limit by hand. If that were 3, the waitress would bring it to 4 and
    // the assistant back to 3.
    idle.currentOrders = idle.MaxOrdersToTake();

    Employee<WaitressEmployeeController>().TakeOrderFromCustomer();
    EXPECT_EQ(idle.currentOrders, idle.MaxOrdersToTake() + 1);
    EXPECT_TRUE(idle.customersOrdering.Contains(customer->IdleBehaviour()));

    Employee<AssistantEmployeeController>().FinishCustomerOrder();
    EXPECT_EQ(idle.currentOrders, idle.MaxOrdersToTake());
    EXPECT_TRUE(idle.customersOrdering.empty());
    EXPECT_EQ(customer->State(), State::Eating);
}

TEST_F(StaffTest, SetSkinWithoutARecordThatReadsStartsFromTheEverydayOutfit) {
    OpenRestaurant();
    // The second text breaks off in the middle of a key and cannot be read, so a new record is
    // begun with outfit 0. Each SetSkin appends its number even if it is already listed, which is
    // why two calls leave [0,11,11].
    for (const std::string saved : {"", R"({"name":"R1_Waitress","skinSel)"}) {
        SCOPED_TRACE(saved);
        SaveManager::SetPersistentVariable(EmployeeData::collection, "R1_Waitress", saved);
        Employee<WaitressEmployeeController>().SetSkin(11);
        Employee<WaitressEmployeeController>().SetSkin(11);
        EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("EmployeesGameplay:R1_Waitress"),
                  R"({"name":"R1_Waitress","type":"Waitress","skinSelected":11,"purchasedItems":[0,11,11]})");
    }
}

TEST_F(StaffTest, AGivenOutfitDressesEveryoneOfTheKindAndANegativeChoiceLeavesThemAsTheyAre) {
    OpenRestaurant();
    const auto body = [](std::string_view who) {
        return Scenes::FindByName(who, Include::Inactive)
            ->FindChild("Figure/Body/Sprite_body")
            ->Get<SpriteRenderer>()
            ->Sprite()
            ->AssetPath();
    };
    // Opening the restaurant is enough to have this record written, with outfit 0 both owned and
    // chosen.
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("EmployeesGameplay:R1_Waitress"),
              R"({"name":"R1_Waitress","type":"Waitress","skinSelected":0,"purchasedItems":[0]})");
    EXPECT_EQ(body("Pim(Clone)"), "Art/Cast/pim#body");

    Employee<WaitressEmployeeController>().SetSkin(12);
    EXPECT_EQ(body("Pim(Clone)"), "Art/Cast/pim_3#body");
    // The one who speaks her lines was off stage, and dresses when she comes on.
    Scenes::FindByName("PimActor(Clone)", Include::Inactive)->SetActive(true);
    // She is dressed after becoming active, so a frame has to pass before the sprite is read.
    Frame();
    EXPECT_EQ(body("PimActor(Clone)"), "Art/Cast/pim_3#body");

    EmployeeData record = EmployeeData::Read(1, EmployeesType::Waitress);
    // The record is written directly, not through SetSkin, so the call below finds -1 saved and
    // has to leave the outfit from before.
    record.skinSelected = -1;
    record.Write();
    Game::TradingUI()->CallChangeSkinForCharacter(EmployeesType::Waitress);
    EXPECT_EQ(body("Pim(Clone)"), "Art/Cast/pim_3#body");
}

TEST_F(StaffTest, TheCheckRefusesOutfitsThatWouldNeverBeWorn) {
    Write("Staff/Wardrobe.yaml", R"(
asset: SkinData
store: Stores/Employees
collectionName: Wardrobe
)");
    Write("Characters/Staff/Winking.yaml", R"(
use: Characters/OutfitRig
components:
  EmployeeSkinController: {employeeType: Waitress}
  Animator:
    controller:
      asset: AnimatorController
      states:
        Wink: {tracks: {Figure/Body/Head/Face/Sprite_eyes: {sprite: Art/Cast/pim#eyesClosed}}}
        Shade: {tracks: {Figure/Sprite_shadow: {sprite: Art/Cast/pim#eyesClosed}}}
)");
    // Both clips set a sprite, but only the eyes belong to an outfit; the shadow does not and must
    // not be reported. Nor may the store rule complain about Outfits.yaml.
    EXPECT_THAT(Checks::Run().ToString(),
                AllOf(HasSubstr("Wardrobe.yaml:2: the employees' records are kept in EmployeesGameplay"),
                      Not(HasSubstr("Outfits.yaml")),
                      HasSubstr("a clip sets the sprite of Figure/Body/Head/Face/Sprite_eyes, which an outfit dresses"),
                      Not(HasSubstr("Sprite_shadow"))));
}

TEST_F(StaffTest, TheQueueForgetsTheHiredAndAnIntroductionEndsOnce) {
    // Hired, but quit before her introduction left the queue: she must not block the manager behind her.
    Set("NewEmployees:Queue", std::string(R"([{"character":2,"scene":0},{"character":3,"scene":0},)"
                                          R"({"character":5,"scene":0}])"));
    Set("EmployeesUnlocks:R1_Friendship_Waitress", 1);
    OpenRestaurant();
    const auto queue = [] { return SaveManager::GetPersistentVariable<std::string>("NewEmployees:Queue"); };
    CharactersToUnlock& hiring = *Game::Unlocks()->charactersToUnlock();
    Wait(3.5);
    ASSERT_TRUE(CharactersToUnlock::IsNewEmployeeInScene());
    // Character 2 is dropped because she is already hired. Character 3 is in the scene by now but
    // keeps the place in the queue until the introduction ends.
    EXPECT_EQ(queue(), R"([{"character":3,"scene":0},{"character":5,"scene":0}])");
    EXPECT_TRUE(Employee<ManagerEmployeeController>().HasStoryAvailable());

    hiring.RemoveCharacterFromList();
    EXPECT_FALSE(CharactersToUnlock::IsNewEmployeeInScene());
    // A second end, with no introduction under way, leaves the handyman waiting.
    hiring.RemoveCharacterFromList();
    EXPECT_EQ(queue(), R"([{"character":5,"scene":0}])");
}

TEST_F(StaffTest, ANewcomerAndAVisitorWithAnOfferNeverWaitInTheRoomTogether) {
    // With these values a visitor can come, as the second half shows, so it is the newcomer alone
    // who keeps him out in the first half.
    Set("Ratings:R1_Rating", 1);
    Set("Game:CanUnlockIngredient", true);
    Set("NewEmployees:Queue", std::string(R"([{"character":6,"scene":0}])"));
    OpenRestaurant();
    Wait(3.5);
    ASSERT_TRUE(CharactersToUnlock::IsNewEmployeeInScene());
    AdUnlocks& visitors = *Game::Unlocks()->Ads();
    visitors.SetPossibleCustomerAppearance();
    EXPECT_FALSE(AdUnlocks::IsAnyVisitorWaiting());

    // Once the newcomer is hired the weasel may come, and the next newcomer waits for him to go.
    Game::Unlocks()->charactersToUnlock()->RemoveCharacterFromList();
    visitors.SetPossibleCustomerAppearance();
    ASSERT_TRUE(AdUnlocks::IsAnyVisitorWaiting());
    // The handyman is queued while the weasel is still there, so he is not let in until the
    // visitors have left and some time has passed.
    Game::Unlocks()->charactersToUnlock()->SaveCharacter(EmployeesType::Handyman, true);
    EXPECT_FALSE(CharactersToUnlock::IsNewEmployeeInScene());
    for (const Ref<AdCustomerController>& visitor : Scenes::FindAll<AdCustomerController>()) {
        visitor->Leave();
    }
    Wait(3);
    EXPECT_TRUE(CharactersToUnlock::IsNewEmployeeInScene());
}

TEST_F(StaffTest, AnItemListedTwiceIsGivenOnceAndThenNoLongerDrawn) {
    OpenRestaurant();
    MiscUnlocks& rewards = *Game::Unlocks()->Miscellaneous();
    const int distinct = rewards.GetItemsCount(BfdType::Furniture);
    ASSERT_GT(distinct, 1);
    // Listed again, every item is twice as likely; a gift takes both of its entries.
    rewards.GetCurrentUnlockablesData();
    // With 5 items, say, the list now has 10 entries, and each gift brings it down by two: 10, 8,
    // 6, 4, 2, then 0.
    for (int left = distinct; left > 0; --left) {
        EXPECT_EQ(rewards.GetItemsCount(BfdType::Furniture), 2 * left);
        EXPECT_TRUE(rewards.GiveRandomUnlockable(BfdType::Furniture));
    }
    EXPECT_EQ(rewards.GetItemsCount(BfdType::Furniture), 0);
    // With nothing left to draw, the call returns false instead of giving an item again.
    EXPECT_FALSE(rewards.GiveRandomUnlockable(BfdType::Furniture));
}

} // namespace
