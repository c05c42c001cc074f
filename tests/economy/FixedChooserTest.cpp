/*
 * Plays the table chooser with fixed rows by calling its click handler as a tap would. Open sets
 * the balance, opens the restaurant and hands the chooser its items and the slot; the tests then
 * click rows and compare coins, the slot's record and the state of the rows. A look that is not
 * owned takes two clicks, one to arm it and one to pay, and the chooser remembers the armed row
 * from one click to the next.
 */
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/screens/DecorationItemManager.h"
#include "economy/screens/PopupDecorationManager.h"
#include "engine/assets/Assets.h"
#include "framework/Orvik.h"
#include "platform/AdMediation.h"
#include "restaurant/FloorTest.h"
#include "services/ads/PopupPurchase.h"
#include "services/ads/ToolAdsManager.h"
#include "shell/popups/PopupNavigationController.h"

using namespace Engine;
using namespace Zandoro;

namespace {

/// No screen of the game opens this chooser, so a fixture does: five rows for the four tables.
class FixedChooserTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        // One row more than there are tables, so that something is left over to hide. The share of
        // 50 percent is what the video test below counts with.
        Write("Popups/Popup_FixedChooser.yaml", R"(
use: Interface/Popup
components:
  PopupDecorationManager:
    closeButton: Window/Close
    percentageNeededToShowAdPopup: 50
    itemManagers: [Window/Body/Row1, Window/Body/Row2, Window/Body/Row3, Window/Body/Row4, Window/Body/Row5]
children:
  - name: Window
    children:
      - name: Body
        children:
          - {name: Row1, use: Staff/OutfitCard}
          - {name: Row2, use: Staff/OutfitCard}
          - {name: Row3, use: Staff/OutfitCard}
          - {name: Row4, use: Staff/OutfitCard}
          - {name: Row5, use: Staff/OutfitCard}
)");
    }

    Ref<PopupDecorationManager> Open(int coins) {
        // Both variables must be saved before the restaurant opens and the chooser fills its rows
        // from them.
        Set("Tables:Tables_2_Blossom", 1);
        Set("Currency:Currency_0_coins", coins);
        OpenRestaurant();
        slot = Scenes::FindByName("Table10(Clone)")->Get<RestaurantDecorationController>();
        const auto chooser = Orvik::PopUp()->GetPopup<PopupDecorationManager>("Popup_FixedChooser");
        chooser->InitPopup(Assets::Load<ItemContent>("Furniture/Tables"), slot);
        return chooser;
    }

    static Ref<DecorationItemManager> Row(const Ref<PopupDecorationManager>& chooser, int index) {
        // Indices count from 0 and the rows' names from 1: index 4 is Row5.
        return chooser->Owner().FindChild(fmt::format("Window/Body/Row{}", index + 1))->Get<DecorationItemManager>();
    }

    Ref<RestaurantDecorationController> slot;
};

TEST_F(FixedChooserTest, ItFillsItsRowsInOrderArmsBuysAndHidesWhatIsLeftOver) {
    const auto chooser = Open(1000);
    const auto row = [&](int index) { return Row(chooser, index); };
    EXPECT_FALSE(row(4)->Owner().IsActive());
    // The first look is free, and the fourth row is filled but not enabled, so it stays visible
    // while the fifth is hidden.
    EXPECT_EQ(std::tuple(row(0)->cost, row(1)->cost, row(2)->cost, row(3)->enabled), std::tuple(0, 120, 800, false));

    // The first click on a row only arms it. Clicking row 2 disarms row 1, so a purchase needs two
    // clicks in a row on the same look.
    chooser->OnClickItem(1);
    EXPECT_TRUE(row(1)->enablePurchase);
    chooser->OnClickItem(2);
    EXPECT_FALSE(row(1)->enablePurchase);
    // The second click pays: 1000 less 800 leaves 200. Row 3 is not enabled, and the click on it
    // must change neither coins nor record.
    chooser->OnClickItem(2);
    chooser->OnClickItem(3);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(slot->ItemJson().currentSprite, 2);
    EXPECT_EQ(slot->ItemJson().purchasedSprites, (List<int>{0, 2}));

    // A look that is owned goes on at once, without arming and without cost, and the purchases
    // stay on record.
    chooser->OnClickItem(0);
    EXPECT_EQ(slot->ItemJson().currentSprite, 0);
    EXPECT_EQ(Coins(), 200);
}

// A balance that holds half the price or more may make up the rest by a video, which takes all that it held.
TEST_F(FixedChooserTest, AVideoMakesUpWhatTheBalanceLacksOnlyFromTheShareOn) {
    // Claims that a video is always ready, so the balance alone decides whether the offer appears.
    struct Mediator final : Platform::AdMediation {
        bool IsVideoReady() const override { return true; }
    };
    Platform::AdMediation::Install<Mediator>();
    const auto chooser = Open(300);
    chooser->OnClickItem(2);
    // The first click armed the row, this one tries to pay. Half of 800 is 400, and 300 falls
    // short of it, so there is neither a sale nor an offer.
    chooser->OnClickItem(2);
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(Orvik::PopUp()->GetPopupIfIsOnTop("Popup_Purchase(Clone)"));

    Set("Currency:Currency_0_coins", 400);
    // 400 is exactly half, which is enough. One click will do, because the failed attempt left the
    // row armed.
    chooser->OnClickItem(2);
    // The popup needs some frames to arrive on top.
    Frame(60);
    const auto offer = Orvik::PopUp()->GetPopupIfIsOnTop("Popup_Purchase(Clone)").As<PopupPurchase>();
    ASSERT_TRUE(offer);
    // Opening the offer must not hand over the look yet; that waits for the video's result.
    EXPECT_EQ(slot->ItemJson().purchasedSprites, (List<int>{0}));

    // Reports a video watched to its end. The 400 coins go, not the full 800, the look is bought
    // and put on, and the offer closes.
    offer->AdCallback({}, true);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(slot->ItemJson().currentSprite, 2);
    EXPECT_EQ(slot->ItemJson().purchasedSprites, (List<int>{0, 2}));
    EXPECT_TRUE(Row(chooser, 2)->purchased);
    EXPECT_FALSE(Orvik::PopUp()->GetPopupIfIsOnTop("Popup_Purchase(Clone)"));
}

} // namespace
