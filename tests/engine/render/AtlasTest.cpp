#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Textures in memory, so that what the atlas wrote can be read back.
class MemoryTexture final : public Texture {
public:
    explicit MemoryTexture(Pixels size) : pixels(size) {}

    void Write(Pixels corner, const Bitmap& bitmap) override {
        if (glm::any(glm::lessThan(corner, Pixels(0))) ||
            glm::any(glm::greaterThan(corner + bitmap.Size(), pixels.Size()))) {
            throw std::out_of_range("Written off the texture");
        }
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                pixels.At(corner.x + x, corner.y + y) = bitmap.At(x, y);
            }
        }
    }

    Bitmap pixels;
};

class MemoryDevice final : public GraphicsDevice {
public:
    void WarmUp() override {}
    std::unique_ptr<Texture> CreateTexture(Pixels size) override {
        ++textures;
        return std::make_unique<MemoryTexture>(size);
    }
    void Present(const FrameData& /*frame*/) override {}
    Bitmap Capture(const FrameData& /*frame*/) override { return {}; }

    int textures = 0;
};

/// Pixels that tell every picture, and every row and column of it, apart from the others.
Bitmap Pattern(Pixels size, int index) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bitmap.At(x, y) = {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(x),
                               static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x / 256 + (y / 256 * 4))};
        }
    }
    return bitmap;
}

/// What the page holds where the atlas says the picture is.
Bitmap Seen(const Atlas::Place& place) {
    const Bitmap& page = static_cast<const MemoryTexture&>(*place.page->texture).pixels;
    const Pixels topLeft(place.area.min.x, place.area.max.y);
    const Pixels bottomRight(place.area.max.x, place.area.min.y);
    return page.Cropped({topLeft, bottomRight - topLeft});
}

bool Same(const Bitmap& a, const Bitmap& b) {
    return a.Size() == b.Size() && std::ranges::equal(a.Data(), b.Data());
}

TEST(Atlas, SmallPicturesShareAPageUntilItIsFullAndThenANewOne) {
    MemoryDevice device;
    Atlas atlas(device);
    std::vector<Bitmap> originals;
    std::vector<Picture> pictures;
    for (int index = 0; index < 120; ++index) {
        const Pixels size(20 + (index * 37 % 300), 10 + (index * 53 % 200));
        originals.push_back(Pattern(size, index));
        // Painted art comes packed and lets its pixels go; glyphs keep theirs.
        pictures.push_back(index % 2 == 0 ? Picture(PackedBitmap(originals.back()), Picture::Kept::UntilOnCard)
                                          : Picture(originals.back()));
    }
    std::vector<const AtlasPage*> pages;
    for (const Picture& picture : pictures) {
        const AtlasPage* page = atlas.Find(picture).page;
        if (std::ranges::find(pages, page) == pages.end()) {
            pages.push_back(page);
        }
    }

    // More pictures than one page holds, each page made once and never replaced.
    EXPECT_EQ(pages.size(), 2);
    EXPECT_EQ(device.textures, 2);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Atlas::Place place = atlas.Find(pictures[index]);
        EXPECT_TRUE(Same(Seen(place), originals[index])) << "picture " << index;
    }
    EXPECT_FALSE(pictures.front().HasPixels());
    EXPECT_TRUE(pictures.back().HasPixels());
}

TEST(Atlas, APictureTooTallForASharedPageHasAPageOfItsOwn) {
    MemoryDevice device;
    Atlas atlas(device);
    const Bitmap original = Pattern({200, 1300}, 9);
    const Picture tall(original);

    const Atlas::Place place = atlas.Find(tall);
    EXPECT_EQ(place.page->size, original.Size());
    EXPECT_TRUE(Same(Seen(place), original));
}

TEST(Atlas, ALargePictureHasAPageOfItsOwn) {
    MemoryDevice device;
    Atlas atlas(device);
    const Bitmap original = Pattern({700, 600}, 7);
    const Picture packed(PackedBitmap(original), Picture::Kept::UntilOnCard);
    const Picture small(Pattern({30, 30}, 8));

    const Atlas::Place place = atlas.Find(packed);
    EXPECT_EQ(place.page->size, original.Size());
    EXPECT_TRUE(Same(Seen(place), original));
    EXPECT_NE(atlas.Find(small).page, place.page);
}

TEST(Atlas, ALargePictureOffScreenGivesUpItsPageSoonAndMovesInAgainTheSame) {
    MemoryDevice device;
    Atlas atlas(device);
    const Bitmap original = Pattern({1760, 960}, 5);
    // As painted art comes: packed, and free to let its pixels go.
    const Picture backdrop(PackedBitmap(original), Picture::Kept::UntilOnCard);
    const Picture glyph(Pattern({30, 30}, 6));
    atlas.Find(backdrop);
    atlas.Find(glyph);
    // Its runs stay, a fraction of its texture, so that it needs no painting to be drawn again.
    EXPECT_TRUE(backdrop.HasPixels());

    for (int frame = 0; frame < 61; ++frame) {
        atlas.Tidy();
    }
    EXPECT_FALSE(backdrop.IsOnCard());
    EXPECT_FALSE(backdrop.IsLost());
    // Small pictures share pages, which cost little each, and those wait far longer.
    EXPECT_TRUE(glyph.IsOnCard());

    const Atlas::Place again = atlas.Find(backdrop);
    EXPECT_TRUE(Same(Seen(again), original));
    EXPECT_EQ(device.textures, 3);
}

TEST(Atlas, ALargePictureOnScreenKeepsItsPage) {
    MemoryDevice device;
    Atlas atlas(device);
    const Picture backdrop(PackedBitmap(Pattern({1760, 960}, 4)), Picture::Kept::UntilOnCard);
    for (int frame = 0; frame < 200; ++frame) {
        atlas.Tidy();
        atlas.Find(backdrop);
    }
    EXPECT_EQ(device.textures, 1);
}

TEST(Atlas, LargePlainPixelsThatAreToGoStillGoAndTheirPageWaitsLong) {
    MemoryDevice device;
    Atlas atlas(device);
    const Picture plain(Pattern({1600, 400}, 3), Picture::Kept::UntilOnCard);
    atlas.Find(plain);
    EXPECT_FALSE(plain.HasPixels());
    for (int frame = 0; frame < 61; ++frame) {
        atlas.Tidy();
    }
    EXPECT_TRUE(plain.IsOnCard());
}

} // namespace
} // namespace Engine
