/*
 * Packs bitmaps, unpacks them again and compares the result with the source pixel by pixel. Art
 * gives a small mixed picture and Noise one without repeats, so both long runs and unlike
 * neighbours go through packing, cropping, unpacking by bands and the trip through bytes.
 */
#include "engine/render/PackedBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr Pixel clear{};
constexpr Pixel ink{40, 20, 10, 255};

bool Same(const Bitmap& a, const Bitmap& b) {
    return a.Size() == b.Size() && std::ranges::equal(a.Data(), b.Data());
}

/// Clear space, flat colour, pairs, lone pixels and a gradient, as painted art has them.
Bitmap Art() {
    // Columns 3 to 11 are ink, 14 and 15 a translucent pair and 17 to 22 the gradient; the rest
    // stays clear. The highest gradient values, 220 and 180, still fit in a byte.
    Bitmap art({23, 7});
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            if (x >= 3 && x < 12) {
                art.At(x, y) = ink;
            } else if (x >= 14 && x < 16) {
                art.At(x, y) = {0, 0, 200, 200};
            } else if (x >= 17) {
                art.At(x, y) = {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 30), 0, 255};
            }
        }
    }
    art.At(0, 3) = ink;
    return art;
}

// Neighbours always differ, since red holds the low byte of x and green the next one. Only row 0
// is written, so the size should be one row high.
Bitmap Noise(Pixels size) {
    Bitmap noise(size);
    for (int x = 0; x < size.x; ++x) {
        noise.At(x, 0) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8), 0, 255};
    }
    return noise;
}

TEST(PackedBitmap, UnpacksToWhatWasPacked) {
    // 70000 is more than 16 bits can count, so neither a run nor a stretch of unlike pixels this
    // long fits a single 16-bit length.
    const Bitmap flatRow({70000, 1}, ink);
    for (const Bitmap& bitmap : {Art(), Bitmap({1, 1}, ink), flatRow, Noise({70000, 1})}) {
        const PackedBitmap packed(bitmap);
        EXPECT_EQ(packed.Size(), bitmap.Size());
        EXPECT_TRUE(Same(packed.Unpacked(), bitmap));
    }
    EXPECT_TRUE(PackedBitmap(Bitmap()).IsEmpty());
    EXPECT_LT(PackedBitmap(flatRow).Bytes(), 100U);
}

TEST(PackedBitmap, PacksOnlyTheAreaAskedAndExtrudesItAsABitmapWould) {
    const Bitmap art = Art();
    // The first area covers columns 2 to 18, so it cuts into the gradient; the last is just the
    // bottom right pixel.
    for (const PixelArea& area :
         {PixelArea{{2, 1}, {17, 5}}, PixelArea{{0, 0}, art.Size()}, PixelArea{{22, 6}, {1, 1}}}) {
        const Bitmap part = art.Cropped(area);
        const PackedBitmap packed(art, area);
        EXPECT_TRUE(Same(packed.Unpacked(), part));
        EXPECT_TRUE(Same(packed.Extruded(), part.Extruded()));
    }
}

TEST(PackedBitmap, UnpacksABandOfRows) {
    const Bitmap art = Art();
    const PackedBitmap packed(art);
    Bitmap band({art.Width(), 3});
    // Rows 4 to 6 are the last three of seven, so a band of three starting at row 5 would run past
    // the end.
    packed.Unpack(4, band);
    EXPECT_TRUE(Same(band, art.Cropped({{0, 4}, band.Size()})));
    EXPECT_THROW(packed.Unpack(5, band), std::out_of_range);
    // The width has to match the packed one exactly, even where the rows would fit.
    Bitmap narrow({art.Width() - 1, 1});
    EXPECT_THROW(packed.Unpack(0, narrow), std::out_of_range);
}

TEST(PackedBitmap, TellsWhetherNothingShowsThrough) {
    EXPECT_TRUE(PackedBitmap(Bitmap({5, 5}, ink)).IsOpaque());
    EXPECT_FALSE(PackedBitmap(Art()).IsOpaque());
    // Columns 3 to 11 are solid ink, so this part is opaque although the whole picture is not.
    EXPECT_TRUE(PackedBitmap(Art(), {{3, 0}, {9, 7}}).IsOpaque());
    EXPECT_FALSE(PackedBitmap(Bitmap({5, 5}, clear)).IsOpaque());
}

TEST(PackedBitmap, ReadsBackItsBytesAndRefusesAnyThatDoNotMakeOne) {
    for (const Bitmap& bitmap : {Art(), Bitmap({1, 1}, ink), Noise({300, 1}), Bitmap()}) {
        const PackedBitmap packed(bitmap);
        const std::optional<PackedBitmap> read = PackedBitmap::FromBytes(packed.ToBytes());
        ASSERT_TRUE(read);
        EXPECT_TRUE(Same(read->Unpacked(), bitmap));
        EXPECT_EQ(read->IsOpaque(), packed.IsOpaque());
    }
    const std::string bytes = PackedBitmap(Art()).ToBytes();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(PackedBitmap::FromBytes(bytes.substr(0, length))) << length;
    }
    EXPECT_FALSE(PackedBitmap::FromBytes(bytes + "x"));
    // A changed colour is still a picture, but no change may make one that reads or writes outside its rows.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const char flip : {'\x01', '\x80'}) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            // Refusing the changed bytes is as good as reading them; what is read must still
            // unpack to its stated size.
            if (const std::optional<PackedBitmap> read = PackedBitmap::FromBytes(changed)) {
                EXPECT_EQ(read->Unpacked().Size(), read->Size());
            }
        }
    }
}

} // namespace
} // namespace Engine
