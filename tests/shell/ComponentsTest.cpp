/*
 * Checks small components by what they change: whether an object is active, what colour an image
 * has and which pixels are drawn. Each test opens its own scene and finds the objects by name. Key
 * presses and drawing need a frame before their effect can be read, while the button methods act
 * within the call.
 */
#include "dialogue/localization/Localization.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "shell/ShellTest.h"
#include "shell/components/EnableDisableObject.h"
#include "shell/components/HideShowGO.h"
#include "shell/components/LanguageButton.h"
#include "shell/components/OverrideSpriteGeometry.h"

namespace Zandoro {
namespace {

using namespace Engine;

class ComponentsTest : public ShellTest {};

TEST_F(ComponentsTest, TheBackKeyHidesWhatAButtonShowed) {
    Open(R"(
- {name: Sheet, active: false}
- {name: Opener, components: {HideShowGO: {goToHideOnEscape: /Sheet}, EnableDisableObject: {objectToChange: /Sheet}}}
)");
    // Taken while Sheet is inactive and kept, so that the same object is asked throughout.
    const Ref<Object> sheet = At("Sheet");
    At("Opener")->Get<HideShowGO>()->ShowGO();
    EXPECT_TRUE(sheet->IsActive());
    Input::PressKey(Key::Escape);
    Frame();
    EXPECT_FALSE(sheet->IsActive());

    const Ref<EnableDisableObject> toggle = At("Opener")->Get<EnableDisableObject>();
    toggle->EnableGO();
    EXPECT_TRUE(sheet->IsActive());
    toggle->DisableGO();
    EXPECT_FALSE(sheet->IsActive());
}

TEST_F(ComponentsTest, ALanguageButtonChoosesItsLanguageAndEveryFlagShowsTheChoice) {
    Open(R"(
- {name: English, components: {Image: {}, LanguageButton: {language: en, isActive: "#00ff00", notActive: "#ff0000"}}}
- {name: Spanish, components: {Image: {}, LanguageButton: {language: es, isActive: "#00ff00", notActive: "#ff0000"}}}
)");
    // English is chosen first, so the tap on Spanish is a real change and the English flag has to
    // give up its active colour.
    Localization::Instance()->SelectLanguage("en");
    Frame();
    At("Spanish")->Get<LanguageButton>()->OnTap();
    EXPECT_EQ(Localization::Instance()->SelectedLanguage(), Localization::Instance()->GetLanguageIndex("es"));
    EXPECT_EQ(At("Spanish")->Get<Image>()->Color(), (Color{0, 1, 0, 1}));
    // This flag was not tapped, yet it is repainted within the same call, without a frame in
    // between.
    EXPECT_EQ(At("English")->Get<Image>()->Color(), (Color{1, 0, 0, 1}));
}

TEST_F(ComponentsTest, APlainShapeIsDrawnFromItsTrianglesAndOneThatDoesNotFitIsNot) {
    // The six indexes of Square make two triangles over its four corners. Broken has three
    // vertices, numbered 0 to 2, but its triangle asks for number 3.
    Open(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {}}}
- name: Square
  components:
    OverrideSpriteGeometry: {vertices: [[-1, -1], [1, -1], [1, 1], [-1, 1]], triangles: [0, 1, 2, 0, 2, 3], color: "#00ff00"}
- name: Broken
  at: [3, 0]
  components:
    OverrideSpriteGeometry: {vertices: [[-1, -1], [1, -1], [1, 1]], triangles: [0, 1, 3], color: "#00ff00"}
)");
    DrawOffscreen();
    Frame();
    const Bitmap picture = Rendering::CaptureScreen();
    // Reads the pixel that lies x to the right of the middle, at half the height.
    const auto seen = [&](int x) { return picture.At((picture.Width() / 2) + x, picture.Height() / 2); };
    EXPECT_EQ(seen(0), (Pixel{0, 255, 0, 255}));
    // Broken stands to the right at x 3; its green must be missing there, and the log must tell
    // why.
    EXPECT_NE(seen(300), (Pixel{0, 255, 0, 255}));
    EXPECT_TRUE(Logged("do not fit its vertices"));
}

} // namespace
} // namespace Zandoro
