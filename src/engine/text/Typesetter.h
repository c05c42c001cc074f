#pragma once

#include "engine/text/RichText.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Names one of the installed fonts. Characters that it lacks come from the others.
struct Typeface {
    std::string family = "Quicksand";
    /// From 100 (thin) to 900 (black). Characters from a lighter font are thickened to match.
    int weight = 500;
};

/// One shape in one of the typesetter's fonts.
struct GlyphId {
    std::uint32_t font = 0;
    std::uint32_t index = 0;

    friend bool operator==(GlyphId, GlyphId) = default;
};

/// A text turned into glyphs. Lengths are in font sizes, so it holds at any size and for any width of line.
struct ShapedText {
    struct Glyph {
        GlyphId id;
        /// The letter that it draws, and how far from that letter's start on the baseline.
        size_t letter = 0;
        Vec2 offset;
    };
    struct Cell {
        float advance = 0;
        bool canStartLine = false;
    };

    std::vector<Glyph> glyphs;
    /// One for each letter.
    std::vector<Cell> cells;
};

/// How much of each pixel a glyph covers, row by row from the top. A blank has no pixels.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// The lower left corner, in pixels from the glyph's start on the baseline.
    Vec2 corner;
    std::vector<std::uint8_t> coverage;
};

/// The back end that knows fonts and scripts. Until one is installed, every letter is invisible and half as wide as
/// the font size, and lines break after blanks.
class Typesetter {
public:
    static void Install(std::unique_ptr<Typesetter> typesetter);
    static Typesetter& Current();

    virtual ~Typesetter() = default;

    /// Line breaks and inline pictures get neither a glyph nor an advance.
    virtual ShapedText Shape(std::span<const Letter> letters, const Typeface& typeface) = 0;
    /// The glyph at a font size of `pixels`, grown by `outline` pixels all round, with round corners.
    virtual GlyphImage Rasterize(GlyphId glyph, float pixels, float outline) = 0;
    /// Whether the typeface has the character itself, without the help of another font.
    virtual bool HasCharacter(const Typeface& typeface, char32_t character) = 0;
};

} // namespace Engine
