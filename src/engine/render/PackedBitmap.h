#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels kept as runs along each row. Painted art is mostly clear space and flat colour, so while it waits to be
/// drawn it takes a small part of the memory that its plain pixels would.
class PackedBitmap {
public:
    PackedBitmap() = default;
    /// Packs the part of `bitmap` in `area`, which must lie on it.
    PackedBitmap(const Bitmap& bitmap, PixelArea area);
    explicit PackedBitmap(const Bitmap& bitmap) : PackedBitmap(bitmap, {{0, 0}, bitmap.Size()}) {}

    Pixels Size() const { return size; }
    bool IsEmpty() const { return size.x == 0; }
    bool IsOpaque() const { return opaque; }
    /// What its pixels take in memory.
    std::size_t Bytes() const;

    /// Fills `band`, which is as wide as this, with the rows from `first` on.
    void Unpack(int first, Bitmap& band) const;
    Bitmap Unpacked() const;
    /// Unpacked one pixel larger all round, the new pixels repeating their neighbours.
    Bitmap Extruded() const;

    /// Its runs as bytes, for a file that this same program reads back on this machine.
    std::string ToBytes() const;
    /// What `ToBytes` gave; none unless the bytes make a whole and sound packed bitmap, which is checked span by span,
    /// so that no bytes can make it read or write outside its rows.
    static std::optional<PackedBitmap> FromBytes(std::string_view bytes);

private:
    /// Where a row starts in `spans` and in `colors`.
    struct RowStart {
        std::uint32_t span;
        std::uint32_t color;
    };

    void Pack(const Pixel* row);
    void UnpackRow(int y, Pixel* out) const;
    /// Whether every row lists exactly its width of pixels, from the colours that it starts at.
    bool IsSound() const;

    Pixels size{0, 0};
    bool opaque = true;
    /// A span's length, with `runFlag` set when it repeats one colour rather than listing its own.
    std::vector<std::uint16_t> spans;
    std::vector<Pixel> colors;
    /// One for each row and one past the last.
    std::vector<RowStart> rows;
};

} // namespace Engine
