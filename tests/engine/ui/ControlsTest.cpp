/*
 * Drives ready-made controls with simulated pointer, wheel and keyboard input, and checks what
 * they tell their listeners and what they show. Each test puts one control in the middle of a
 * canvas through Show, which runs a frame before handing it over. Listeners are added before the
 * input, and write down what they hear, so that missing, doubled or misordered events show up.
 */
#include "engine/core/BuildPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

// Half of the 1280 by 720 screen, where a control without a place of its own lies.
constexpr Vec2 middle{640, 360};

/// The controls as the kit puts them together.
class ControlsTest : public PointerTest, public Tracked {
protected:
    ControlsTest() : PointerTest({BuildPaths::SourceRoot() / "content"}) {}

    /// Opens a canvas with "Hud/It" on it.
    template <class T>
    Ref<T> Show(const std::string& keys) {
        // The keys are pasted into a YAML flow mapping, so they must be valid inside one. The
        // CanvasGroup is there for tests that disable the control from above.
        Open("- {name: Hud, components: {Canvas: {}, CanvasGroup: {}}, children: [{name: It, " + keys + "}]}");
        Frame();
        return At("Hud/It")->Get<T>();
    }

    /// 1000 pixels of buttons in a view of 400.
    Ref<ScrollView> ShowList() {
        const auto list = Show<ScrollView>(R"(use: Interface/List, rect: {size: 408}, children: [
            {name: View/Content, components: {ColumnLayout: {spacing: 0, padding: 0}},
             children: [{name: Row, use: Interface/GoldButton, rect: {size: 100}}]}])");
        for (int row = 1; row < 10; ++row) {
            // Copies the first row until there are ten of 100 pixels, which leaves 600 to scroll.
            Instantiate(list->Content()->Child(0), list->Content());
        }
        Frame();
        return list;
    }

    void Hit(Key key) {
        Input::PressKey(key);
        Input::ReleaseKey(key);
    }
};

TEST_F(ControlsTest, AButtonClicksAndSoundsOnlyWhileItAndItsGroupsAreInteractable) {
    const auto button = Show<Button>("use: Interface/GoldButton");
    std::string heard;
    Button::AnyClicked().Add(this, [&] { heard += "sound "; });
    button->onClick.Add(this, [&] { heard += "click "; });

    button->SetInteractable(false);
    // This tap is stopped by the button itself and the next one by its group alone, so each must
    // be enough to block a click.
    Tap(middle);
    button->SetInteractable(true);
    At("Hud")->Get<CanvasGroup>()->SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(heard, "");

    At("Hud")->Get<CanvasGroup>()->SetInteractable(true);
    Tap(middle + Vec2(119, 39));
    // The shared AnyClicked event is raised before the button's own onClick.
    EXPECT_EQ(heard, "sound click ") << "the squash must not move the edge from under the finger";
}

TEST_F(ControlsTest, AMutedButtonLooksLockedYetStillClicks) {
    const auto button = Show<Button>("use: Interface/GoldButton");
    const auto face = At("Hud/It")->Get<Image>();
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    button->SetInteractable(false);
    // Disables the button for a moment just to learn which sprite a locked one shows.
    const Ref<Sprite> locked = face->Shown();
    button->SetInteractable(true);
    // If both looks used the same sprite, the checks below would pass without muting doing
    // anything.
    ASSERT_NE(locked, face->Sprite());

    button->SetMuted(true);
    EXPECT_EQ(face->Shown(), locked);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    // Shown again as the popup opens, it keeps the look.
    At("Hud/It")->SetActive(false);
    At("Hud/It")->SetActive(true);
    EXPECT_EQ(face->Shown(), locked);
    button->SetMuted(false);
    EXPECT_EQ(face->Shown(), face->Sprite());
}

TEST_F(ControlsTest, AButtonSquashesAtOnceAndComesBackToRest) {
    const auto button = Show<Button>("use: Interface/GoldButton");
    const auto drawnHeight = [&] {
        // Starting from a fresh Inherited leaves just the button's own distortion, whose y axis is
        // 1 high at rest.
        Inherited inherited;
        button->Modify(inherited);
        return inherited.distortion.yAxis.y;
    };
    Press(middle);
    EXPECT_LT(drawnHeight(), 0.95F);
    Release(middle);
    Wait(0.5);
    // The comparison is exact: the button must settle fully, not stay a little off.
    EXPECT_EQ(drawnHeight(), 1);
}

TEST_F(ControlsTest, AToggleTellsOfChangesOnly) {
    const auto toggle = Show<Toggle>("use: Interface/Toggle");
    std::vector<bool> told;
    toggle->onValueChanged.Add(this, [&](bool on) { told.push_back(on); });
    TapOn("Hud/It");
    EXPECT_TRUE(At("Hud/It/On")->IsActive() && !At("Hud/It/Off")->IsActive());
    toggle->SetOn(true);
    toggle->SetOn(false);
    // The tap turns it on, so SetOn(true) changes nothing and is not told.
    EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    const auto slider = Show<Slider>(
        "use: Interface/Slider, rect: {size: [448, 64]}, components: {Slider: {maxValue: 40, wholeNumbers: true}}");
    std::vector<float> told;
    slider->onValueChanged.Add(this, [&](float value) { told.push_back(value); });
    // The knob runs over 380 of the track's 448 points, so that it stays on the track at either end.
    Drag(middle + Vec2(95, 0), {1270, 0}, 1);
    Release({1270, 0});
    // The middle stands for 20, and 95 of the 380 points add a quarter of 40, which makes 30. The
    // pointer then ends far beyond the track, and the value stops at 40.
    EXPECT_THAT(told, ElementsAre(30, 40));
    // The knob's last place is half its run from the middle: 640 + 190.
    EXPECT_THAT(At("Hud/It/Run/Knob")->Position(), IsAt(830, 360));
}

TEST_F(ControlsTest, AListFollowsADragWithoutClickingAndGlidesOn) {
    const auto list = ShowList();
    bool clicked = false;
    Button::AnyClicked().Add(this, [&] { clicked = true; });
    Drag(middle, middle + Vec2(0, 60));
    // Position 0 is the top of the list, and 60 of the 600 pixels that can scroll make 0.1.
    EXPECT_THAT(list->NormalizedPosition(), IsAt(0, 0.1));
    Release(middle + Vec2(0, 60));
    Wait(3);
    const Vec2 rest = list->NormalizedPosition();
    // The drag alone gave 0.1, so anything more was covered by gliding after the release.
    EXPECT_GT(rest.y, 0.2F);
    Wait(1);
    EXPECT_EQ(list->NormalizedPosition(), rest);
    EXPECT_FALSE(clicked);
}

TEST_F(ControlsTest, AListStretchesAtItsEndAndSpringsBack) {
    const auto list = ShowList();
    Drag(middle, middle - Vec2(0, 200));
    // Past its end the list gives way, but by less than the 200 that the pointer moved.
    EXPECT_THAT(list->Content()->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
    Release(middle - Vec2(0, 200));
    Wait(1);
    EXPECT_THAT(list->Content()->AnchoredPosition(), IsAt(0, 0));
}

TEST_F(ControlsTest, TheWheelAndTheScrollbarMoveAList) {
    const auto list = ShowList();
    Input::MovePointer(middle);
    Input::TurnWheel({0, -50});
    Wait(1);
    EXPECT_THAT(list->NormalizedPosition(), IsAt(0, 1));
    EXPECT_FALSE(Probe::IsShown(*list->Content()->Child(0)));
    // A row scrolled out of the view must not offer a point to tap either.
    EXPECT_FALSE(Probe::AimAt(*list->Content()->Child(0)).point);

    const Vec2 thumb = At("Hud/It/Scrollbar/Thumb")->Position();
    Drag(thumb, thumb + Vec2(0, 300));
    EXPECT_THAT(list->NormalizedPosition(), IsAt(0, 0));
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersUntilAPressElsewhere) {
    const auto input = Show<TextInput>("use: Interface/TextInput");
    std::vector<std::string> ended;
    input->onEndEdit.Add(this, [&](const std::string& text) { ended.push_back(text); });
    // Nothing has focus yet, so this text must not turn up later.
    Input::EnterText("unheard");
    Frame();
    TapOn("Hud/It");
    Input::EnterText("<b>寿司ñ");
    // Moves the caret before "ñ", so that Backspace removes "司" with all three of its bytes.
    Hit(Key::Left);
    Hit(Key::Backspace);
    // The line break must be dropped when pasting into a single line.
    Input::SetClipboard([] { return "🍣\n"; });
    Input::PressKey(Key::Control);
    Hit(Key::V);
    Frame();
    // The typed "<b>" is still there in the plain text: what a player types is not read as markup.
    EXPECT_EQ(At("Hud/It/View/Line/Text")->Get<Label>()->PlainText(), "<b>寿🍣ñ");
    EXPECT_FALSE(input->Placeholder()->IsEnabled());
    Tap({5, 5});
    EXPECT_THAT(ended, ElementsAre("<b>寿🍣ñ"));
}

TEST_F(ControlsTest, ATextInputKeepsToItsRulesAndItsCaretInView) {
    const auto input = Show<TextInput>(
        "use: Interface/TextInput, rect: {size: [90, 64]}, components: {TextInput: {accepts: Decimal, maxLength: 9}}");
    TapOn("Hud/It");
    Input::EnterText("-1x-2.3.4567890");
    Frame();
    // Letters, a minus that is not at the start and a second point are skipped. The nine
    // characters allowed are counted after that, so "890" is cut off.
    EXPECT_EQ(input->Text(), "-12.34567");
    EXPECT_TRUE(Probe::IsShown(*At("Hud/It/View/Line/Text/Caret")));
}

TEST_F(ControlsTest, ADropdownOpensWhereThereIsRoomAndClosesOnAChoiceOrATapBesideIt) {
    const auto dropdown = Show<Dropdown>(
        "use: Interface/Dropdown, rect: {at: [0, -300]}, components: {Dropdown: {options: [Maki, Nigiri, Sashimi]}}");
    std::vector<int> told;
    dropdown->onValueChanged.Add(this, [&](int index) { told.push_back(index); });
    TapOn("Hud/It");
    // Closing by a tap beside the list chooses nothing, so it must add no entry to what was told.
    Tap({5, 5});
    EXPECT_FALSE(dropdown->IsOpen());
    TapOn("Hud/It");
    // The dropdown lies 300 below the centre, near the lower edge, yet its last option must be
    // within reach of a tap.
    TapOn("Hud/It/Sheet/List/View/Content/Sashimi");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_THAT(told, ElementsAre(2));
    EXPECT_EQ(At("Hud/It/Caption")->Get<Label>()->Text(), "Sashimi");
}

} // namespace
