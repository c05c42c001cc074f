#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A size or a place in whole pixels.
using Pixels = glm::ivec2;

/// Red, green and blue are already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// A rectangle of pixels, counted from the top left.
struct PixelArea {
    Pixels corner;
    Pixels size;
};

/// Pixels in memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Pixels size, Pixel fill = {});

    Pixels Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }
    bool IsOpaque() const;

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }
    std::span<Pixel> Data() { return pixels; }
    std::span<const Pixel> Data() const { return pixels; }

    /// The smallest area that holds every pixel that is not fully transparent.
    PixelArea PaintedArea() const;
    /// The part of `area` that lies on this bitmap.
    Bitmap Cropped(PixelArea area) const;
    /// One pixel larger all round, the new pixels repeating their neighbours.
    Bitmap Extruded() const;
    /// Reads its pixels anew, as the premultiplied 0xAARRGGBB words that the vector libraries paint, row after row.
    void ConvertFromArgb();

private:
    std::size_t Index(int x, int y) const { return (static_cast<std::size_t>(y) * size.x) + x; }

    Pixels size{0, 0};
    std::vector<Pixel> pixels;
};

} // namespace Engine
