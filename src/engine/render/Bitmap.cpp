/*
 * Makes, measures and copies pictures kept as one vector of pixels, row after row. A size without
 * width or height gives an empty bitmap, which `Cropped` relies on when the area misses the
 * picture.
 */
#include "engine/render/Bitmap.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstring>

namespace Engine {

Bitmap::Bitmap(Pixels size, Pixel fill) {
    if (size.x > 0 && size.y > 0) {
        // `Index` multiplies by the stored width, so the size must be set before the pixels are
        // counted.
        this->size = size;
        pixels.assign(Index(0, size.y), fill);
    }
}

// An empty bitmap counts as opaque.
bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

PixelArea Bitmap::PaintedArea() const {
    Pixels low = size;
    Pixels high{0, 0};
    for (int y = 0; y < size.y; ++y) {
        int left = 0;
        int right = size.x;
        while (left < right && At(left, y).a == 0) {
            ++left;
        }
        while (left < right && At(right - 1, y).a == 0) {
            --right;
        }
        if (left < right) {
            low = glm::min(low, Pixels(left, y));
            high = glm::max(high, Pixels(right, y + 1));
        }
    }
    // `high` is exclusive, so a painted pixel makes its y at least 1, and 0 means that nothing was
    // painted.
    return high.y == 0 ? PixelArea{} : PixelArea{low, high - low};
}

Bitmap Bitmap::Cropped(PixelArea area) const {
    // An area from (-2, 0) of size (5, 3) on a 10 by 10 bitmap gives the 3 by 3 pixels from (0,
    // 0).
    const Pixels low = glm::max(area.corner, 0);
    Bitmap part(glm::min(area.corner + area.size, size) - low);
    for (int y = 0; y < part.Height(); ++y) {
        std::copy_n(&pixels[Index(low.x, low.y + y)], part.Width(), &part.At(0, y));
    }
    return part;
}

Bitmap Bitmap::Extruded() const {
    if (IsEmpty()) {
        return {};
    }
    Bitmap larger(size + 2);
    for (int y = 0; y < larger.Height(); ++y) {
        // For a height of 4, the six new rows read rows 0, 0, 1, 2, 3 and 3.
        const int row = std::clamp(y - 1, 0, size.y - 1);
        larger.At(0, y) = At(0, row);
        std::copy_n(&pixels[Index(0, row)], size.x, &larger.At(1, y));
        larger.At(size.x + 1, y) = At(size.x - 1, row);
    }
    return larger;
}

void Bitmap::ConvertFromArgb() {
    for (Pixel& pixel : pixels) {
        std::uint32_t word = 0;
        // Reading a whole word makes the shifts right for either byte order: 0x80402010 gives red
        // 0x40, green 0x20, blue 0x10 and alpha 0x80.
        std::memcpy(&word, &pixel, sizeof word);
        pixel = {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                 static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
    }
}

} // namespace Engine
