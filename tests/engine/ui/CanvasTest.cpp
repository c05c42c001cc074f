/*
 * Checks how canvases scale to the screen, convert points, and arrange children in rows, grids and
 * columns. Scenes come from inline YAML. Changes to them show in sizes and corners after a Frame
 * or a Layout::RefreshAll, whereas the point conversions are read straight after the camera moves.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "support/PointerTest.h"

namespace {

using namespace Engine;

class CanvasTest : public PointerTest {
protected:
    /// Its top left corner, rightwards and downwards from its parent's.
    static Vec2 CornerOf(std::string_view path) {
        const Ref<Object> object = At(path);
        // At({0, 1}) is the top left corner, since y runs upwards. The factor flips it, so that
        // expected values read downwards.
        return (object->WorldRect().At({0, 1}) - object->Parent()->WorldRect().At({0, 1})) * Vec2(1, -1);
    }
};

TEST_F(CanvasTest, TheDesignAreaAlwaysFits) {
    Open("- {name: Hud, components: {Canvas: {}}}");
    EXPECT_THAT(At("Hud")->Size(), IsAt(1280, 720));
    // The scale is the smaller of the two ratios to 1280 by 720, and the other side gains room:
    // 1024 / 1280 = 0.8, and 768 / 0.8 = 960.
    for (const auto& [screen, size] : {std::pair{Pixels{1024, 768}, Vec2{1280, 960}}, {{2520, 1080}, {1680, 720}}}) {
        Screen::SetSize(screen);
        Frame();
        EXPECT_THAT(At("Hud")->Size(), IsAt(size.x, size.y));
        EXPECT_THAT(At("Hud")->WorldRect().max, IsAt(screen.x, screen.y));
    }
}

TEST_F(CanvasTest, PointsConvertBetweenCanvasesAndTheWorldWhileTheCameraMoves) {
    Open(R"(
- {name: Hud, components: {Canvas: {}}}
- name: Kitchen
  at: [5, 5]
  scale: 2
  children:
    - {name: Sheet, components: {Canvas: {mode: Camera}}, children: [{name: Corner, rect: {anchor: top-right}}]}
- {name: Camera, tag: MainCamera, at: [1, 0], components: {Camera: {}}})");
    const auto hud = At("Hud")->Get<Canvas>();
    const auto corner = At("Kitchen/Sheet/Corner");
    // The sheet covers the camera's view, 12.8 by 7.2 units, whatever its parent's place and
    // scale: 1 + 6.4 and 0 + 3.6.
    EXPECT_THAT(corner->Position(), IsAt(7.4, 3.6));
    At("Camera")->SetPosition({10, 0});
    EXPECT_THAT(hud->PositionOver(*corner), IsAt(1280, 720));
    // One unit is 100 pixels, so a point one unit right of and above the camera is at 640 + 100
    // and 360 + 100.
    EXPECT_THAT(hud->FromWorld({11, 1}), IsAt(740, 460));
    EXPECT_THAT(hud->ToWorld({740, 460}), IsAt(11, 1));
    EXPECT_THAT(At("Kitchen/Sheet")->Get<Canvas>()->PositionOver(*At("Hud")), IsAt(10, 0));
}

TEST_F(CanvasTest, ARowSharesItsRoomAndSkipsInactiveChildren) {
    Open(R"(
- name: Row
  rect: {size: [400, 100]}
  components: {RowLayout: {spacing: 10, padding: [20, 0, 10, 0]}}
  children:
    - {name: Icon, rect: {size: 50}}
    - {name: Badge, rect: {size: 20}, components: {LayoutItem: {ignore: true}}}
    - {name: Text, rect: {size: 30, pivot: bottom-left}, components: {LayoutItem: {grow: 1}}}
    - {name: Buy, rect: {size: 100}})");
    Frame();
    EXPECT_THAT(CornerOf("Row/Text"), IsAt(80, 35));
    // Of 400, padding takes 30, two gaps 20, and Icon and Buy 150, which leaves 200. Badge takes
    // neither room nor a gap.
    EXPECT_THAT(At("Row/Text")->Size(), IsAt(200, 30));
    EXPECT_THAT(CornerOf("Row/Buy"), IsAt(290, 0));
    At("Row/Icon")->SetActive(false);
    Frame();
    // The hidden icon gives back its 50 and its gap of 10.
    EXPECT_THAT(At("Row/Text")->Size(), IsAt(260, 30));
    At("Row/Buy")->SetAsFirstSibling();
    Frame();
    EXPECT_THAT(CornerOf("Row/Buy"), IsAt(20, 0));
}

TEST_F(CanvasTest, AGridOfFewerCellsThanColumnsIsCentredAsWideAsItsCells) {
    Open(R"(
- name: Grid
  rect: {size: [580, 300]}
  components: {GridLayout: {cellSize: 100, spacing: 20, columns: 5, align: Center}}
  children: [{name: A}, {name: B}, {name: C}])");
    Frame();
    // Three cells and two gaps are 340 wide, so (580 - 340) / 2 = 120 is left on either side.
    EXPECT_THAT(CornerOf("Grid/A"), IsAt(120, 100));
    EXPECT_THAT(CornerOf("Grid/C"), IsAt(360, 100));
    for (const char* name : {"D", "E", "F"}) {
        Instantiate(At("Grid/A"), At("Grid"))->SetName(name);
    }
    Frame();
    // A second row begins under the first column of a full one.
    EXPECT_THAT(CornerOf("Grid/A"), IsAt(0, 40));
    EXPECT_THAT(CornerOf("Grid/F"), IsAt(0, 160));
}

TEST_F(CanvasTest, NestedLayoutsSettleInOneRefresh) {
    Open(R"(
- name: Column
  rect: {size: [220, 0]}
  components: {FitContent: {height: true}, ColumnLayout: {stretch: true, spacing: 5}}
  children:
    - name: Grid
      components: {GridLayout: {cellSize: 100, spacing: 20}, FitContent: {height: true}}
      children: [{name: A}, {name: B}, {name: C}]
    - {name: Footer, rect: {size: 40}})");
    Layout::RefreshAll();
    // The column must first stretch the grid to 220, room for two cells in a row, before the grid
    // can know that it needs two rows.
    EXPECT_THAT(CornerOf("Column/Grid/C"), IsAt(0, 120));
    // The heights then add up from the inside: 220 for the grid, 5 for the gap and 40 for the
    // footer.
    EXPECT_THAT(At("Column")->Size(), IsAt(220, 265));
    Destroy(At("Column/Grid/A"));
    Layout::RefreshAll();
    EXPECT_THAT(CornerOf("Column/Footer"), IsAt(0, 105));
    EXPECT_THAT(At("Column")->Size(), IsAt(220, 145));
}

} // namespace
