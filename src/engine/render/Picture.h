#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <utility>

namespace Engine {

struct AtlasPage;

/// A bitmap that can be drawn: a glyph, a paragraph, a sprite at one density. Making one needs no renderer, and any
/// thread may. The first time it is drawn it moves into the atlas that all pictures share, so that sprites and text
/// batch together; it keeps its pixels, and moves in again by itself if the atlas has dropped it.
class Picture {
public:
    Picture() = default;
    explicit Picture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    const Bitmap& Source() const { return bitmap; }
    Pixels Size() const { return bitmap.Size(); }
    bool IsEmpty() const { return bitmap.IsEmpty(); }

private:
    friend class Atlas;

    Bitmap bitmap;
    mutable std::weak_ptr<AtlasPage> page;
    mutable Rect placeOnPage;
};

} // namespace Engine
