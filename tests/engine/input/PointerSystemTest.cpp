/*
 * Drives keys and the pointer through whole frames and checks who hears of them. Scenes are
 * written as text and opened behind a shared camera; small handler components append what they
 * receive to one list, which the tests compare in order. The hit tests ask the pointer system
 * directly what lies under a point, topmost first. The probe tests ask the same kind of question
 * from a player's side: what is drawn, what can be tapped and what is in the way.
 */
#include "engine/input/PointerSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "support/PointerTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The camera shows the world's origin here, so an object without a position is hit at this point.
constexpr Vec2 middle{640, 360};
// Shared by the handlers below and emptied by the fixture's constructor. Tests that look at it
// twice take it with std::exchange, so that the second look sees new entries only.
std::vector<std::string> heard;

struct Tapped : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard.push_back(Owner().Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back(Owner().Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back(Owner().Name() + " click"); }
};

struct Dragged : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
    // Sums the steps, so the total has to match the pointer's whole travel however many frames the
    // drag is spread over.
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }
    Vec2 moved;
};

// Destroys its object and then throws, so that one press tests both at once.
struct Fragile : Component, PointerDownHandler {
    void OnPointerDown(const PointerEvent&) override {
        Destroy(Owner());
        throw std::runtime_error("broken");
    }
};

class PointerSystemTest : public PointerTest {
protected:
    PointerSystemTest() {
        // The scenes name these components in their text, so they have to be registered before one
        // is opened.
        Register<Tapped, Dragged, Fragile>();
        heard.clear();
    }

    void OpenWorld(const std::string& objects) {
        // The objects are appended straight after the camera's line, so their text has to begin
        // with a line break.
        Open("- {name: Camera, tag: MainCamera, components: {Camera: {hiddenLayers: [Hidden]}}}" + objects);
    }

    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const auto& hit : PointerSystem::HitsAt(point)) {
            names.push_back(hit->Name());
        }
        return names;
    }
};

TEST_F(PointerSystemTest, KeysLastOneFrameHoweverBriefThePress) {
    Input::PressKey(*Input::KeyNamed("escape"));
    Input::ReleaseKey(Key::Escape);
    Input::PressKey(Key::A);
    Frame();
    // Pressed and released before the frame began, yet the key counts as down, held and released
    // for this one frame; otherwise a quick press would be lost.
    EXPECT_TRUE(Input::WentDown(Key::Escape) && Input::IsHeld(Key::Escape) && Input::WasReleased(Key::Escape));
    Input::PressKey(Key::A);
    Frame();
    // A is pressed again without a release in between, so it stays held but does not go down a
    // second time.
    EXPECT_FALSE(Input::IsHeld(Key::Escape) || Input::WentDown(Key::A));
    EXPECT_TRUE(Input::IsHeld(Key::A));
}

TEST_F(PointerSystemTest, BlockedKeysReachNoOneButTheBackKeyReachesTheBlocker) {
    Input::SetKeysBlocked(true);
    Input::PressKey(Key::Escape);
    Input::PressKey(Key::A);
    Frame();
    EXPECT_FALSE(Input::WentDown(Key::Escape) || Input::IsHeld(Key::A) || !Input::Keystrokes().empty());
    EXPECT_TRUE(Input::BackWentDownPastBlock());
    Frame();
    EXPECT_FALSE(Input::BackWentDownPastBlock());
    Input::SetKeysBlocked(false);
    Input::ReleaseKey(Key::Escape);
    Input::PressKey(Key::Escape);
    Frame();
    // With the block lifted, one press shows in both queries; the second is not limited to blocked
    // keys.
    EXPECT_TRUE(Input::WentDown(Key::Escape) && Input::BackWentDownPastBlock());
}

TEST_F(PointerSystemTest, HitsComeInTheOrderOfDrawing) {
    OpenWorld(R"(
- {name: Hud, components: {Canvas: {}, Image: {}}}
- {name: Sheet, components: {Canvas: {mode: Camera}, Image: {}}}
- {name: Ordered, at: [0, 0.4], components: {BoxCollider: {}, SpriteRenderer: {sortingOrder: 1}}}
- {name: Near, at: [0, -0.2], components: {CircleCollider: {}}}
- {name: Far, at: [0, 0.2], components: {BoxCollider: {}}}
- {name: Missed, at: [0.4, 0.4], components: {CircleCollider: {}}}
- {name: Disabled, components: {BoxCollider: {enabled: false}}}
- {name: Flat, scale: [0, 1], components: {BoxCollider: {}}}
- {name: Culled, layer: Hidden, components: {BoxCollider: {}}}
- {name: CulledSign, layer: Hidden, rect: {size: 2}, components: {Canvas: {mode: World}, Image: {}}})");
    // Overlay canvas first, then the camera's canvas, then the higher sorting order; of the two
    // left, the one lower on the screen wins. Missed lies about 0.57 away (0.4 on both axes),
    // outside its circle. Flat has no width, and the Hidden layer is not seen by the camera.
    EXPECT_THAT(NamesAt(middle), ElementsAre("Hud", "Sheet", "Ordered", "Near", "Far"));
}

TEST_F(PointerSystemTest, NestedCanvasesGroupsClipsAndHolesDecideWhatIsHit) {
    OpenWorld(R"(
- name: Hud
  components: {Canvas: {}}
  children:
    - name: Window
      rect: {size: 100}
      components: {Clipper: {}}
      children:
        - {name: Raised, rect: {size: 400}, components: {Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {}}}
        - {name: Clipped, rect: {size: 400}, components: {Canvas: {}, Image: {color: "#00000000"}}}
    - {name: Ghost, rect: {size: 400}, components: {CanvasGroup: {takesTaps: false}, Image: {}}}
    - {name: Dim, rect: {size: 80}, components: {Dimmer: {cornerRadius: 40}}})");
    // The point is in the round hole of Dim, 40 in radius, so the tap passes through it. Ghost
    // takes no taps, while Clipped is hit although its colour is fully transparent.
    EXPECT_THAT(NamesAt(middle), ElementsAre("Raised", "Clipped"));
    // 35 on both axes is about 49.5 from the middle: outside the round hole, though inside its 80
    // wide square, and still within the window's half size of 50.
    EXPECT_THAT(NamesAt(middle + 35.0F), ElementsAre("Raised", "Dim", "Clipped"));
    // Outside the window Clipped is cut off, but Raised, which sorts on its own, escapes the
    // clipper.
    EXPECT_THAT(NamesAt(middle + 100.0F), ElementsAre("Raised", "Dim"));
    EXPECT_THAT(NamesAt({1, 1}), ElementsAre("Dim"));
}

TEST_F(PointerSystemTest, TheProbeTellsWhatAClipperCutsOff) {
    OpenWorld(R"(
- name: Hud
  components: {Canvas: {}}
  children:
    - name: Window
      rect: {size: 100}
      components: {Clipper: {}}
      children:
        - {name: Card, rect: {size: [40, 300]}, components: {Image: {}}}
        - {name: Gone, rect: {at: [0, 400], size: 40}, components: {Image: {}}})");
    const Rect trimmed = Probe::DrawnArea(*At("Hud/Window/Card")).value();
    const Rect whole = Probe::DrawnArea(*At("Hud/Window/Card"), false, Probe::Clipping::Whole).value();
    // The card is 300 tall in a window of 100, so the clipper leaves 100 of it; the width of 40
    // fits.
    EXPECT_EQ(trimmed.Size(), Vec2(40, 100));
    EXPECT_EQ(whole.Size(), Vec2(40, 300));
    EXPECT_EQ(whole.Center(), trimmed.Center());
    // What the clipper hides altogether is not drawn, however it is counted.
    EXPECT_FALSE(Probe::DrawnArea(*At("Hud/Window/Gone"), false, Probe::Clipping::Whole));
}

TEST_F(PointerSystemTest, AnEventRisesToTheNearestEnabledHandlerAndClicksOnlyWhereItBegan) {
    OpenWorld(R"(
- name: Guest
  components: {Tapped: {}}
  children: [{name: Hat, components: {BoxCollider: {}, Tapped: {enabled: false}}}])");
    Input::PressPointer(middle);
    Release(middle + 30.0F);
    // The hat is hit, but its handler is disabled, so the events rise to the guest. Moving 30 does
    // not cost the click, since nothing here handles drags.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Guest down", "Guest up", "Guest click"));
    Press(middle);
    Release({10, 10});
    // Released off the object: the presser still hears the end of its press, but no click.
    EXPECT_THAT(heard, ElementsAre("Guest down", "Guest up"));
}

TEST_F(PointerSystemTest, ADragBeginsPastTheThresholdAndTakesThePressFromAChild) {
    OpenWorld(R"(
- name: List
  components: {Dragged: {}}
  children: [{name: Row, components: {BoxCollider: {}, Tapped: {}}}])");
    Press(middle);
    Release(middle + 5.0F);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Row down", "Row up", "Row click"));
    Drag(middle, middle + 30.0F);
    Release(middle + 30.0F);
    // Once the drag begins, the row gets its up early and no click; the list takes over. A move of
    // 5 stayed below the threshold and still clicked.
    EXPECT_THAT(heard, ElementsAre("Row down", "Row up", "begin", "end"));
    EXPECT_THAT(At("List")->Get<Dragged>()->moved, IsAt(30, 30));
}

TEST_F(PointerSystemTest, SwitchingOffOrMinimisingEndsThePressWithoutAClick) {
    OpenWorld("\n- {name: Coin, components: {BoxCollider: {}, Tapped: {}}}");
    Press(middle);
    PointerSystem::SetEnabled(false);
    Release(middle);
    Tap(middle);
    // Switching off sends the up at once, so the later release and the whole tap add nothing.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Coin down", "Coin up"));
    EXPECT_THAT(Probe::Tappables(), IsEmpty());

    PointerSystem::SetEnabled(true);
    Press(middle);
    application->Minimize();
    application->Restore();
    Release(middle);
    EXPECT_THAT(heard, ElementsAre("Coin down", "Coin up"));
}

TEST_F(PointerSystemTest, AHandlerMayDestroyItsObjectAndThrow) {
    OpenWorld("\n- {name: Coin, components: {BoxCollider: {}, Fragile: {}, Tapped: {}, Dragged: {}}}");
    Drag(middle, middle + 30.0F);
    Release(middle);
    // Fragile comes first on the coin. Once it has destroyed the object, Tapped hears no down, and
    // moving past the drag threshold begins nothing. The exception is recorded as a single fault
    // instead of ending the frame.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(TakeFaults().size(), 1);
}

TEST_F(PointerSystemTest, TheProbeSeesWhatAPlayerWould) {
    OpenWorld(R"(
- {name: Coin, at: [-4, 0], components: {BoxCollider: {}, Tapped: {}}}
- {name: Buried, components: {BoxCollider: {}, Tapped: {}}}
- {name: Away, at: [40, 0], components: {BoxCollider: {}, Tapped: {}}}
- name: Hud
  components: {Canvas: {}, CanvasGroup: {}}
  children:
    - name: Row
      rect: {size: [400, 120]}
      components: {Image: {}, Tapped: {}}
      children:
        - {name: Buy, rect: {size: 110}, components: {Image: {}, Button: {}}}
        - {name: Icon, rect: {at: [150, 0], size: 40}, components: {Image: {takesTaps: false}}}
    - {name: Locked, rect: {at: [0, 200], size: 80}, components: {Image: {}, Button: {interactable: false}}})");
    // Buried sits at the world's origin, which Buy covers in the middle of the screen.
    EXPECT_EQ(Probe::AimAt(*At("Buried")).obstacle, "is covered by /Hud/Row/Buy");
    EXPECT_EQ(Probe::AimAt(*At("Away")).obstacle, "is off screen");
    TapOn("Hud/Row");
    TapOn("Hud/Row/Icon");
    // Buy covers the row's middle, so the first tap has to find a free spot on the row. The icon
    // takes no taps, so the second falls through to the row behind it.
    EXPECT_EQ(std::ranges::count(heard, "Row click"), 2);

    std::vector<std::string> names;
    for (const Probe::Tappable& tappable : Probe::Tappables()) {
        names.push_back(tappable.object->Name());
    }
    // Left out are Buried, which is covered, Away, which is off screen, Icon, which takes no taps,
    // and Locked, whose button is not interactable.
    EXPECT_THAT(names, ElementsAre("Coin", "Row", "Buy"));

    EXPECT_TRUE(Probe::IsShown(*At("Coin")) && Probe::IsShown(*At("Hud")) && Probe::IsShown(*At("Hud/Row/Icon")));
    At("Coin")->SetLayer("Hidden");
    // An alpha of 0 hides the group's canvas and what is below it, down to the icon.
    At("Hud")->Get<CanvasGroup>()->SetAlpha(0);
    for (const char* path : {"Coin", "Away", "Hud", "Hud/Row/Icon"}) {
        EXPECT_FALSE(Probe::IsShown(*At(path))) << path;
    }
}

} // namespace
