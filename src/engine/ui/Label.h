#pragma once

#include "engine/text/TextPainter.h"
#include "engine/ui/Graphic.h"

#include <limits>

namespace Engine {

class Font;
class FontMaterial;
class Sprite;

/// Moves and colours the letters of a label, and may give meaning to tags of its own.
class LetterEffects {
public:
    virtual ~LetterEffects() = default;

    /// A claimed tag is not shown, and becomes one of the text's `ranges`.
    virtual bool ClaimsTag(std::string_view name) const = 0;
    /// Called each time the label is drawn, with one pose at rest for each visible letter.
    virtual void PoseLetters(const RichText& text, std::span<LetterPose> poses) = 0;
};

/// A rich text in its object's rectangle, wrapped and shrunk to fit. It is parsed, shaped and laid out only when
/// somebody asks, so one that is never measured or drawn costs nothing. It lets taps through.
class Label final : public Graphic {
public:
    static constexpr int allLetters = std::numeric_limits<int>::max();

    static void Describe(Type<Label>& type);

    Label() : Graphic(false) {}

    /// With its tags.
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Without its tags, and whole, however many letters are visible.
    std::string PlainText() const { return Parsed().Plain(); }
    const RichText& Parsed() const;
    /// Off for what the player typed, where "<b>" is three letters.
    void SetRichText(bool value);

    const Ref<Engine::Font>& Font() const { return font; }
    void SetFont(const Ref<Engine::Font>& value);
    const Ref<FontMaterial>& Material() const { return material; }
    void SetMaterial(const Ref<FontMaterial>& value) { material = value; }
    float FontSize() const { return size; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }

    /// Blanks, line breaks and inline pictures count as letters.
    int LetterCount() const { return static_cast<int>(Parsed().letters.size()); }
    /// For typewriters: the hidden letters keep their places, so that no word jumps to the next line as it is typed.
    int VisibleLetters() const { return std::min(visibleLetters, LetterCount()); }
    void SetVisibleLetters(int count) { visibleLetters = std::max(count, 0); }
    void SetEffects(const Ref<LetterEffects>& value);

    /// The upright line before that letter, in the object's coordinates.
    Rect CaretAt(int letter) const;
    /// The letter whose caret is nearest to a point in the object's coordinates.
    int CaretNear(Vec2 point) const;
    /// As it lies in the rectangle now.
    const TextLayout& Layout() const;
    /// The size that it is drawn at, once shrunk to fit its rectangle.
    float FittedSize() const;
    /// The least and the most that the effects scale a visible letter by, across or up, if it is drawn now; both 1
    /// when no letter is visible.
    std::pair<float, float> LetterScales() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(const Painter& painter) override;
    void Validate(Problems& problems) const override;

private:
    struct Shape {
        ShapedText text;
        /// One for each of the text's pictures; empty where the content has none.
        std::vector<Ref<Sprite>> pictures;
    };
    struct CachedLayout {
        TextFrame frame;
        std::optional<TextLayout> layout;
    };

    /// Sets something that the text's shape or size depends on.
    template <class T>
    void Change(T& field, T value);
    void Forget();

    const Engine::Font& FontOrDefault() const;
    const Shape& Shaped() const;
    const TextLayout& LayOut(CachedLayout& cache, Vec2 room) const;
    /// One pose for each visible letter, as the effects place them now.
    void Pose(std::vector<LetterPose>& into) const;
    void DrawPictures(const Painter& painter, const TextPainter& letters) const;

    std::string text;
    bool richText = true;
    Ref<Engine::Font> font;
    Ref<FontMaterial> material;
    float size = 24;
    float minimumSize = 14;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;

    int visibleLetters = allLetters;
    Ref<LetterEffects> effects;
    std::vector<LetterPose> poses;

    mutable std::optional<RichText> parsed;
    mutable std::optional<Shape> shaped;
    mutable CachedLayout inRectangle;
    mutable CachedLayout unbounded;
    mutable CachedLayout atWidth;
};

} // namespace Engine
