#pragma once

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

#include <span>

namespace Engine {

/// What lies under the letters. Lengths are in font sizes, so one edging suits a text of any size.
struct TextEdging {
    Color outlineColor;
    float outlineWidth = 0;
    /// A copy of the outlined text; there is none while the offset is zero.
    Color shadowColor;
    Vec2 shadowOffset;
};

/// How one letter is drawn this frame. It is scaled and turned about its middle.
struct LetterPose {
    Color color;
    Vec2 offset;
    Vec2 scale{1, 1};
    float degrees = 0;
};

/// Draws a text that has been laid out, in the coordinates of its layout. Letters beyond the last pose are left out.
class TextPainter {
public:
    TextPainter(const RichText& text, const ShapedText& shaped, const TextLayout& layout,
                std::span<const LetterPose> poses)
        : text(text), shaped(shaped), layout(layout), poses(poses) {}

    void DrawGlyphs(const Painter& painter, const TextEdging& edging) const;
    /// Leads from font sizes, with the origin where the letter starts on the baseline, to the layout.
    Affine PlaceOf(size_t letter) const;

private:
    /// In one colour, or with none in each letter's own.
    void DrawLayer(const Painter& painter, float outline, std::optional<Color> color) const;

    const RichText& text;
    const ShapedText& shaped;
    const TextLayout& layout;
    std::span<const LetterPose> poses;
};

} // namespace Engine
