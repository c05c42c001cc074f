#pragma once

#include "engine/render/Picture.h"
#include "engine/text/Typesetter.h"

namespace Engine {

/// A glyph in white, ready to be tinted and drawn.
struct GlyphPicture {
    Picture picture;
    /// In font sizes from the glyph's start on the baseline.
    Rect area;
};

/// Every glyph drawn so far, so that a changing text costs no rasterising. Glyphs are kept at a few sizes only, each
/// somewhat finer than the screen: they stay smooth between pixels and while they are animated, and labels share them.
namespace GlyphCache {

/// For a font size of `pixels` on screen, grown by an outline `outline` font sizes wide. It lasts for the run.
const GlyphPicture& Find(GlyphId glyph, float pixels, float outline);

} // namespace GlyphCache
} // namespace Engine
