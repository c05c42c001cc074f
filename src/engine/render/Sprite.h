#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

/// The widths of a nine-slice sprite's edges, in design pixels.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// A piece of art: an SVG file, one named group in it, or pixels made at run time. Its measures are known from the
/// moment it is loaded; it is turned into pixels only if something draws.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);
    /// One pixel to a design pixel, the pivot in the middle. It lasts until the run ends.
    static Ref<Sprite> FromBitmap(Bitmap bitmap);

    /// In design pixels.
    Vec2 Size() const { return bounds.Size(); }
    /// Its box in design pixels, y up, with the pivot at the origin.
    const Rect& Bounds() const { return bounds; }
    /// As fractions of the size, from the bottom left.
    Vec2 Pivot() const { return -bounds.min / Size(); }
    const Borders& Slices() const { return slices; }
    bool IsSliced() const { return slices != Borders{}; }

private:
    Rect bounds;
    Borders slices;
};

} // namespace Engine
