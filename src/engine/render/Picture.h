#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PackedBitmap.h"

#include <memory>
#include <optional>
#include <utility>

namespace Engine {

struct AtlasPage;

/// A bitmap that can be drawn: a glyph, a paragraph, a sprite at one density. Making one needs no renderer, and any
/// thread may. The first time it is drawn it moves into the atlas that all pictures share, so that sprites and text
/// batch together. It keeps its pixels and moves in again by itself if the atlas has dropped it, unless it can be
/// painted again: then it lets them go once they are on the card, and is lost when the atlas drops it. A large one
/// with a page of its own keeps its runs of colour all the same, since the atlas drops such a page soon.
class Picture {
public:
    /// How long it keeps its pixels.
    enum class Kept { Always, UntilOnCard };

    Picture() = default;
    explicit Picture(Bitmap bitmap, Kept kept = Kept::Always)
        : bitmap(std::move(bitmap)), size(this->bitmap.Size()), letsGo(kept == Kept::UntilOnCard) {}
    explicit Picture(PackedBitmap packed, Kept kept = Kept::Always)
        : packed(std::move(packed)), size(this->packed.Size()), letsGo(kept == Kept::UntilOnCard) {}

    Pixels Size() const { return size; }
    bool IsEmpty() const { return size.x == 0; }
    /// False once the pixels have been let go.
    bool HasPixels() const { return !bitmap.IsEmpty() || !packed.IsEmpty(); }
    /// Whether it has moved into the atlas, and has not been dropped from it since.
    bool IsOnCard() const { return !page.expired(); }
    /// Its pixels are neither here nor on the card: whoever made it has to make it again before it can be drawn.
    bool IsLost() const { return !IsEmpty() && !HasPixels() && page.expired(); }
    /// Its pixels as runs, or none when it holds them plain or has let them go.
    const PackedBitmap& Packed() const { return packed; }
    /// Whether it covers all that it is drawn over. Worked out once, while it still has its pixels, so the thread that
    /// made a large picture can spare the one that draws it the look at every pixel.
    bool IsOpaque() const {
        if (!opaque) {
            opaque = packed.IsEmpty() ? bitmap.IsOpaque() : packed.IsOpaque();
        }
        return *opaque;
    }

private:
    friend class Atlas;

    /// The pixels are in one of these, or in neither once they have been let go.
    mutable Bitmap bitmap;
    mutable PackedBitmap packed;
    Pixels size{0, 0};
    bool letsGo = false;
    mutable std::weak_ptr<AtlasPage> page;
    mutable Rect placeOnPage;
    mutable std::optional<bool> opaque;
};

} // namespace Engine
