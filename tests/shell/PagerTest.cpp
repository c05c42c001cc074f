/*
 * Swipes through a pager of five numbered items, two to a page, and checks where its content
 * settles and what its slots show. The small types fix the numbers and let a slot remember what it
 * was told. That makes three pages, 0 to 2, the last with a single item. They share two page
 * objects, which take turns as the view moves on.
 */
#include "shell/ShellTest.h"
#include "shell/pager/ItemLogGridWindow.h"
#include "shell/pager/ItemLogPageCore.h"

namespace Zandoro {
namespace {

using namespace Engine;
using namespace Kestrune::Inventory::UI;

struct NumberSlot : ItemLogCore {
    void Configure(int slotIndex, int startIndex) override { shown = startIndex + slotIndex; }
    // No item has the number -1, so it marks a slot that was switched off.
    void DisableSlot() override { shown = -1; }
    int shown = 0;
};

struct NumberPage : ItemLogPageCore {
    int PageLimit() const override { return 2; }
};

struct NumberWindow : ItemLogGridWindow {
    int TotalOrderedItems() const override { return 5; }
};

class PagerTest : public ShellTest {
protected:
    // Takes the settings of the UIDragger as YAML, the one part of the scene in which the tests
    // differ. The types are registered first, because the page and the scene name them.
    void OpenPager(const std::string& dragger) {
        Register<NumberSlot, NumberPage, NumberWindow>();
        Write("Page.yaml", R"(
components: {NumberPage: {slotsParent: ., horizontalOffset: 6}}
children: [{name: First, components: {NumberSlot: {}}}, {name: Second, components: {NumberSlot: {}}}]
)");
        Open(R"(
- name: View
  components:
    Canvas: {}
    Image: {}
    UIDragger: )" +
             dragger + R"(
    NumberWindow: {pages: [Content/A, Content/B], leftArrow: Arrow, rightArrow: Arrow}
  children:
    - {name: Arrow, components: {Button: {}}}
    - name: Content
      children:
        - {name: A, use: Page, components: {NumberPage: {linkedPage: ../B}}}
        - {name: B, use: Page, at: [1000, 0], components: {NumberPage: {linkedPage: ../A, currentPage: 1}}}
)");
        Frame();
    }

    /// Where the content settles.
    float Swipe(float distance) {
        Drag({640, 360}, {640 + distance, 360});
        Frame();
        Release({640 + distance, 360});
        Wait(0.4);
        return At("View/Content")->LocalPosition().x;
    }
};

TEST_F(PagerTest, OnlyALongSwipeTurnsThePageAndOnlyWithinTheLimits) {
    OpenPager("{dragTarget: Content, looped: false, minX: -1000, maxX: 0}");
    // Each swipe starts where the last one settled. The first is stopped by maxX, the second is
    // too short and springs back, the third turns the page, the fourth is stopped by minX, and the
    // fifth turns back.
    for (const auto [distance, settled] : {std::pair{150, 0}, {-50, 0}, {-150, -1000}, {-150, -1000}, {150, 0}}) {
        EXPECT_EQ(Swipe(static_cast<float>(distance)), static_cast<float>(settled)) << distance;
    }
}

TEST_F(PagerTest, PagesLeapfrogAndWrapAround) {
    OpenPager("{dragTarget: Content}");
    const auto window = At("View")->Get<NumberWindow>();
    for (const int page : {1, 2, 0}) {
        Swipe(-150);
        EXPECT_EQ(window->mainPage, page);
    }
    // From page 0 a swipe the other way wraps round to the last page.
    Swipe(150);
    EXPECT_EQ(window->mainPage, 2);
    // Pages 1, 2 and 0 were shown by B, A and B, so going back finds page 2 on A. Its first item
    // is 2 x 2 = 4; the second would be 5, beyond the items 0 to 4, so that slot is off.
    EXPECT_EQ(At("View/Content/A/First")->Get<NumberSlot>()->shown, 4);
    EXPECT_EQ(At("View/Content/A/Second")->Get<NumberSlot>()->shown, -1);
}

} // namespace
} // namespace Zandoro
