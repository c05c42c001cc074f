/*
 * Checks that renderers are drawn in the order their sort keys give. A test opens a small scene
 * written inline, then compares the object names, joined in drawing order, with an expected
 * string. The helper that joins them puts the world's renderers before the screen's and expects
 * the keys to rise along the way, so a call to it checks picture and keys together.
 */
#include "engine/render/Sorting.h"

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Sorting : public EngineTest {
protected:
    Sorting() { Write("dot.svg", "<svg width='2' height='2'/>"); }

    static std::string Order() {
        const auto [world, screen] = RenderersInOrder();
        // A copy, so that the screen's renderers can be appended and the check also spans the seam
        // between the two lists.
        std::vector<Renderer*> renderers = world;
        renderers.insert(renderers.end(), screen.begin(), screen.end());
        const auto keyOf = [](const Renderer* renderer) { return SortKey::Of(*renderer); };
        // Equal keys side by side pass; a later renderer with a smaller key fails.
        EXPECT_TRUE(std::ranges::is_sorted(renderers, std::less(), keyOf)) << "taps disagree with the picture";
        std::string names;
        for (const Renderer* renderer : renderers) {
            names += renderer->Owner().Name();
        }
        return names;
    }
};

// The letters give the expected order. Background puts a first despite its order of 9, height 2
// puts b before c and d at 1, and those two tie and keep file order. The order of 1 puts e behind
// them despite its height of 9, and Foreground puts f last despite its -5. The last three objects
// must add no name.
TEST_F(Sorting, GoesByLayerThenOrderThenHeightThenTree) {
    Open(R"(
- {name: f, at: [0, 9], components: {SpriteRenderer: {sprite: dot, sortingLayer: Foreground, sortingOrder: -5}}}
- {name: e, at: [0, 9], components: {SpriteRenderer: {sprite: dot, sortingOrder: 1}}}
- {name: c, at: [0, 1], components: {SpriteRenderer: {sprite: dot}}}
- {name: d, at: [0, 1], components: {SpriteRenderer: {sprite: dot}}}
- {name: b, at: [0, 2], components: {SpriteRenderer: {sprite: dot}}}
- {name: a, components: {SpriteRenderer: {sprite: dot, sortingLayer: Background, sortingOrder: 9}}}
- {name: inactive, active: false, components: {SpriteRenderer: {sprite: dot}}}
- {name: disabled, components: {SpriteRenderer: {sprite: dot, enabled: false}}}
- {name: blank, components: {SpriteRenderer: {}}}
)");
    EXPECT_EQ(Order(), "abcdef");
}

TEST_F(Sorting, AGroupSortsAsOneThing) {
    Open(R"(
- name: Bear
  at: [0, 1]
  components: {SortingGroup: {}}
  children:
    - {name: z, components: {SpriteRenderer: {sprite: dot, sortingLayer: Foreground, ignoreGroups: true}}}
    - {name: d, components: {SpriteRenderer: {sprite: dot, sortingOrder: 50}}}
    - {name: a, at: [0, -5], components: {SpriteRenderer: {sprite: dot, sortingLayer: Overlay}}}
    - name: Hat
      components: {SortingGroup: {}}
      children:
        - {name: c, components: {SpriteRenderer: {sprite: dot, sortingOrder: 99}}}
        - {name: b, components: {SpriteRenderer: {sprite: dot, sortingOrder: -99}}}
- {name: T, components: {SpriteRenderer: {sprite: dot}}}
)");
    // Inside Bear neither a's Overlay layer nor its lower place counts: a and Hat tie at order 0
    // and keep tree order, and d follows with 50. The 99 of c counts within Hat alone, so c still
    // comes before d. Ignoring groups, z goes by its own Foreground layer, behind T.
    EXPECT_EQ(Order(), "abcdTz");
    EXPECT_LT(SortKey::Of(*At("Bear")), SortKey::Of(*At("T")));

    // From height 1 to -1, Bear passes below T at 0, so the whole group now comes after T, while z
    // stays last.
    At("Bear")->SetPosition({0, -1});
    EXPECT_EQ(Order(), "Tabcdz");
    EXPECT_GT(SortKey::Of(*At("Bear")), SortKey::Of(*At("T")));
}

TEST_F(Sorting, TheWorldInFrontOfTheInterfaceIsDrawnAmongTheScreensCanvases) {
    Open(R"(
- name: Dialogue
  components: {Canvas: {sortingOrder: 50}}
  children: [{name: d, components: {Image: {}}}]
- name: Speaker
  at: [0, 1]
  components: {SortingGroup: {sortingLayer: Interface, sortingOrder: 30}}
  children:
    - {name: s, components: {SpriteRenderer: {sprite: dot}}}
    - {name: t, components: {SpriteRenderer: {sprite: dot, sortingOrder: 1}}}
- {name: Nearer, at: [0, 0], components: {SpriteRenderer: {sprite: dot, sortingLayer: Interface, sortingOrder: 30}}}
- name: Hud
  components: {Canvas: {}}
  children: [{name: h, components: {Image: {}}}]
- {name: f, components: {SpriteRenderer: {sprite: dot, sortingLayer: Foreground}}}
- name: Room
  components: {Canvas: {mode: World}}
  children: [{name: r, components: {Image: {}}}]
)");
    // Canvases appear under their own names, not those of their images. The world list holds f and
    // Room; on the screen, Speaker and Nearer share order 30, so height 1 goes before height 0,
    // and Dialogue's 50 comes last.
    EXPECT_EQ(Order(), "fRoomHudstNearerDialogue");
    EXPECT_EQ(RenderersInOrder().world.size(), 2);
    EXPECT_GT(SortKey::Of(*At("Speaker")), SortKey::Of(*At("Hud")));
    EXPECT_LT(SortKey::Of(*At("Speaker")), SortKey::Of(*At("Dialogue")));
}

} // namespace
} // namespace Engine
