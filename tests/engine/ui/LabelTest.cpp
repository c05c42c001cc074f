/*
 * Draws labels offscreen with the real typesetter and measures the pixels that come out. Show
 * opens a canvas with one red label of size 60, and Ink finds the bounds of a colour, so parts of
 * a text are told apart by giving them different pure colours. A wrapper around the typesetter
 * counts shaping and rasterising, which shows how much work a change of text costs.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Checks.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// The real typesetter, with a count of the work that it is given.
class CountingTypesetter final : public Typesetter {
public:
    ShapedText Shape(std::span<const Letter> letters, const Typeface& typeface) override {
        ++shaped;
        return real->Shape(letters, typeface);
    }
    GlyphImage Rasterize(GlyphId glyph, float pixels, float outline) override {
        ++rasterized;
        return real->Rasterize(glyph, pixels, outline);
    }
    // Says yes to any character, so this typesetter never makes a character count as missing.
    bool HasCharacter(const Typeface& /*typeface*/, char32_t /*character*/) override { return true; }

    std::unique_ptr<Typesetter> real = MakePangoTypesetter();
    int shaped = 0;
    int rasterized = 0;
};

class Lift final : public Tracked, public LetterEffects {
public:
    bool ClaimsTag(std::string_view name) const override { return name == "lift"; }
    void PoseLetters(const RichText& text, std::span<LetterPose> poses) override {
        // Needs a text with at least one claimed range, since at(0) throws without one. It moves
        // the first letter of that range only.
        poses[static_cast<size_t>(text.ranges.at(0).first)].offset.y = 100;
    }
};

class Labels : public EngineTest {
protected:
    Labels() {
        Write("coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
            <path d="M0 0h40v20h-40z" fill="#0f0"/></svg>)");
        // Each test gets a new typesetter, so its counts start at zero.
        Typesetter::Install(std::make_unique<CountingTypesetter>());
        DrawOffscreen();
    }

    void Show(std::string_view fields, std::string_view canvas = "components: {Canvas: {}}") {
        // Braces are doubled because fmt reads single ones as places to fill: the canvas keys go
        // into the first, the label's fields into the second.
        Open(fmt::format(R"(
- {{name: Eye, tag: MainCamera, components: {{Camera: {{}}}}}}
- {{name: Canvas, {}, children: [
    {{name: Text, rect: {{size: [400, 100]}}, components: {{Label: {{size: 60, color: "#ff0000", {}}}}}}}]}})",
                         canvas, fields));
        Frame();
        label = At("Canvas/Text")->Get<Label>();
    }

    /// The bounds of the pixels of exactly that colour, from the centre of the screen.
    static Rect Ink(Pixel color) {
        const Bitmap screen = Rendering::CaptureScreen();
        std::optional<Rect> bounds;
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                // Blended pixels at the edges of letters do not match, so the bounds cover the
                // solid part and tests allow a pixel or two.
                if (screen.At(x, y) == color) {
                    // Bitmap rows run downwards and the result upwards: in a picture 720 high, row
                    // 359 gives 360 - 359 - 1 = 0, just above the centre.
                    const Vec2 corner(x - screen.Width() / 2, screen.Height() / 2 - y - 1);
                    const Rect pixel{corner, corner + 1.0F};
                    // Starts from the first pixel found, as a union with an empty Rect could draw
                    // the centre of the screen into the bounds.
                    bounds = bounds.value_or(pixel).Union(pixel);
                }
            }
        }
        return bounds.value_or(Rect{});
    }

    // Throws std::bad_cast if another typesetter has been installed since.
    static CountingTypesetter& Work() { return dynamic_cast<CountingTypesetter&>(Typesetter::Current()); }

    Ref<Label> label;
};

TEST_F(Labels, CostNothingUnseenAndNoRasterisingForKnownGlyphs) {
    Show("text: '120'");
    label->SetText("<b></b>102");
    Frame();
    EXPECT_EQ(label->PlainText(), "102");
    // The plain text comes from parsing alone, and shaping waits until something is drawn.
    EXPECT_EQ(Work().shaped, 0);

    Rendering::CaptureScreen();
    label->SetText("2100");
    Rendering::CaptureScreen();
    label->SetText("2100");
    Rendering::CaptureScreen();
    // Once for "102" and once for "2100". Setting the same text again costs nothing.
    EXPECT_EQ(Work().shaped, 2);
    // One for each of the digits 1, 0 and 2, although seven were drawn.
    EXPECT_EQ(Work().rasterized, 3);
}

TEST_F(Labels, AreCentredAndOutlinedOnAWorldCanvasToo) {
    Show("text: HIH, material: {asset: FontMaterial, outlineWidth: 0.1, outlineColor: '#0000ff'}",
         "scale: 0.01, components: {Canvas: {mode: World}}");
    const Rect fill = Ink(red);
    EXPECT_NEAR(fill.Size().y, 42, 2);
    EXPECT_LT(glm::length(fill.Center()), 1.5F);
    // The outline is a share of the font size: 0.1 of 60 makes 6 pixels. The canvas scale of 0.01
    // keeps one of its units at one pixel.
    EXPECT_NEAR(Ink(blue).max.y - fill.max.y, 6, 1);
}

TEST_F(Labels, TypedLettersAppearWhereTheyWillStay) {
    Show("text: 'H<sprite=coin><color=#0000ff>H'");
    const Rect first = Ink(red);
    EXPECT_NEAR(Ink(green).Size().x, 132, 2);
    EXPECT_LT(first.max.x, Ink(green).min.x);
    EXPECT_LT(Ink(green).max.x, Ink(blue).min.x);
    label->SetVisibleLetters(1);
    // The line is centred by its full width, hidden letters included. Otherwise the first letter
    // would slide left as more appear.
    EXPECT_EQ(Ink(red), first);
    EXPECT_TRUE(Ink(green).IsEmpty() && Ink(blue).IsEmpty());
}

TEST_F(Labels, EffectsClaimTagsAndMoveLetters) {
    Show("text: 'H<lift><color=#0000ff>H'");
    EXPECT_EQ(label->PlainText(), "H<lift>H");
    Lift lift;
    label->SetEffects(lift);
    EXPECT_EQ(label->PlainText(), "HH");
    EXPECT_NEAR(Ink(blue).min.y - Ink(red).min.y, 100, 1);
}

TEST_F(Labels, FitTheSizeTheyAskFor) {
    Show("text: Rice and fish");
    const float width = label->PreferredWidth();
    // One pixel too few must wrap the text into exactly two lines.
    EXPECT_EQ(label->PreferredHeight(width - 1), 2 * label->PreferredHeight(width));
    label->Owner().SetSize({width, label->PreferredHeight(width)});
    // Room of just the preferred size must be enough, with no shrinking through rounding.
    EXPECT_EQ(label->Layout().FontSize(), 60);
    // Caret 13 follows the last letter, at the right edge, and x is measured from the label's
    // centre.
    EXPECT_NEAR(label->CaretAt(13).min.x, width / 2, 0.01);
    EXPECT_EQ(label->CaretNear(label->CaretAt(5).Center()), 5);
    label->SetText("Rice and fish and tea");
    EXPECT_LT(label->Layout().FontSize(), 60);
}

TEST_F(Labels, AMissingPictureIsReportedAndLeftOut) {
    Write("Price.yaml", "components: {Label: {text: '5<sprite=cash>'}}");
    EXPECT_THAT(Checks::Run().ToString(), testing::HasSubstr("Price.yaml:1: the text shows the sprite \"cash\""));
    Show("text: 'H<sprite=cash>'");
    // The letter is still drawn although the sprite beside it cannot be found.
    EXPECT_FALSE(Ink(red).IsEmpty());
    EXPECT_TRUE(Logged("\"cash\""));
}

} // namespace
} // namespace Engine
