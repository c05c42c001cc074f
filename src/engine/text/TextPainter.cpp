/*
 * Draws laid-out letters in up to three passes: shadow, outline, then the letters themselves. Each
 * pass walks the glyphs, fetches their pictures from GlyphCache and places them with PlaceOf,
 * which joins the layout's box with the letter's pose. Poses, letters and boxes share one index.
 */
#include "engine/text/TextPainter.h"

#include "engine/text/GlyphCache.h"

namespace Engine {
namespace {

constexpr float italicSlant = 0.2F;

} // namespace

void TextPainter::DrawGlyphs(const Painter& painter, const TextEdging& edging) const {
    // A whole layer at a time, so that no letter's outline cuts into its neighbour.
    if (edging.shadowOffset != Vec2()) {
        const Affine shift{.origin = edging.shadowOffset * layout.FontSize()};
        DrawLayer(painter.Transformed(shift), edging.outlineWidth, edging.shadowColor);
    }
    if (edging.outlineWidth > 0) {
        DrawLayer(painter, edging.outlineWidth, edging.outlineColor);
    }
    DrawLayer(painter, 0, std::nullopt);
}

// Reads the pose unchecked, so the letter must have one; DrawLayer skips the others before
// calling.
Affine TextPainter::PlaceOf(size_t letter) const {
    const Rect& box = layout.LetterBox(letter);
    const float size = layout.FontSize() * text.letters[letter].scale;
    const float slant = text.letters[letter].italic ? italicSlant : 0;
    // Measured from the middle of the box, so that the pose turns and scales about that point.
    const Affine aroundMiddle{{size, 0}, {size * slant, size}, box.min - box.Center()};
    const LetterPose& pose = poses[letter];
    return Affine::From(box.Center() + pose.offset, pose.degrees, pose.scale) * aroundMiddle;
}

void TextPainter::DrawLayer(const Painter& painter, float outline, std::optional<Color> color) const {
    // Leaves out the pose's scale, so a growing letter keeps its cached picture instead of asking
    // for new sizes.
    const float pixels = painter.Density() * layout.FontSize();
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        if (glyph.letter >= poses.size()) {
            continue;
        }
        const GlyphPicture& shape = GlyphCache::Find(glyph.id, pixels * text.letters[glyph.letter].scale, outline);
        if (shape.picture.IsEmpty()) {
            continue;
        }
        const Color own = poses[glyph.letter].color;
        // A letter's alpha fades its edging too: 0.8 on the outline and 0.5 on the letter give
        // 0.4.
        painter.Transformed(PlaceOf(glyph.letter))
            .DrawPicture(shape.picture, {shape.area.min + glyph.offset, shape.area.max + glyph.offset},
                         color ? color->WithAlpha(color->a * own.a) : own);
    }
}

} // namespace Engine
