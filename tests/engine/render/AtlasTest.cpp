#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

/// Textures in memory, so that what the atlas wrote can be read back.
class MemoryTexture final : public Texture {
public:
    MemoryTexture(Pixels size, int& live) : pixels(size), live(live) { ++live; }
    ~MemoryTexture() override { --live; }
    MemoryTexture(const MemoryTexture&) = delete;
    MemoryTexture& operator=(const MemoryTexture&) = delete;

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
    int& live;
};

class MemoryDevice final : public GraphicsDevice {
public:
    void WarmUp() override {}
    std::unique_ptr<Texture> CreateTexture(Pixels size) override {
        ++textures;
        return std::make_unique<MemoryTexture>(size, live);
    }
    void Present(const FrameData& /*frame*/) override {}
    Bitmap Capture(const FrameData& /*frame*/) override { return {}; }

    int textures = 0;
    int live = 0;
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

/// What the page holds where the atlas says the picture is, or that part of it, in its pixels from the top left.
Bitmap Seen(const Atlas::Place& place, std::optional<PixelArea> part = std::nullopt) {
    const Bitmap& page = static_cast<const MemoryTexture&>(*place.page->texture).pixels;
    const Pixels topLeft(place.area.min.x, place.area.max.y);
    const Pixels bottomRight(place.area.max.x, place.area.min.y);
    const PixelArea wanted = part.value_or(PixelArea{{0, 0}, bottomRight - topLeft});
    return page.Cropped({topLeft + wanted.corner, wanted.size});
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

TEST(Atlas, ALargePictureHoldsOnlyThePartShownUntilAFrameShowsMore) {
    MemoryDevice device;
    Atlas atlas(device);
    const Bitmap original = Pattern({1760, 960}, 2);
    const Picture backdrop(PackedBitmap(original), Picture::Kept::UntilOnCard);
    // The middle of it, as a screen of 1280 x 720 shows a room's art: fractions from the bottom left.
    const Rect middle{{240.0F / 1760, 120.0F / 960}, {1520.0F / 1760, 840.0F / 960}};
    const PixelArea middlePixels{{240, 120}, {1280, 720}};

    const Atlas::Place place = atlas.Find(backdrop, middle);
    // One pixel more on each side, for filtered samples.
    EXPECT_EQ(place.page->size, Pixels(1282, 722));
    EXPECT_TRUE(Same(Seen(place, middlePixels), original.Cropped(middlePixels)));
    EXPECT_TRUE(Same(Seen(place, PixelArea{{239, 119}, {1282, 722}}), original.Cropped({{239, 119}, {1282, 722}})));
    // Less of it, or the same again, needs no other texture.
    EXPECT_EQ(atlas.Find(backdrop, Rect{{0.5F, 0.5F}, {0.6F, 0.6F}}).page, place.page);
    EXPECT_EQ(atlas.Find(backdrop, middle).page, place.page);
    EXPECT_EQ(device.textures, 1);

    // More of it, as when the view moves: all of it from then on, and the old page goes at the next tidying.
    const Atlas::Place moved = atlas.Find(backdrop, Rect{{0.1F, 0.125F}, {0.8F, 0.875F}});
    EXPECT_EQ(moved.page->size, original.Size());
    EXPECT_TRUE(Same(Seen(moved), original));
    EXPECT_EQ(atlas.Find(backdrop, Rect{{0, 0}, {0.2F, 1}}).page, moved.page);
    EXPECT_EQ(device.live, 2);
    atlas.Tidy();
    EXPECT_EQ(device.live, 1);
    EXPECT_EQ(device.textures, 2);
}

TEST(Atlas, OnlyALargePictureThatKeepsItsPixelsHoldsAPartOfItself) {
    const Bitmap original = Pattern({1600, 800}, 1);
    const Rect left{{0, 0}, {0.5F, 1}};
    struct Case {
        const char* name;
        Picture picture;
        Pixels page;
    };
    Case cases[] = {
        {"runs that go", Picture(PackedBitmap(original), Picture::Kept::UntilOnCard), {801, 800}},
        {"plain pixels that stay", Picture(original), {801, 800}},
        // Once on the card they are gone, and no other part of them could move in later.
        {"plain pixels that go", Picture(original, Picture::Kept::UntilOnCard), {1600, 800}},
    };
    for (const Case& each : cases) {
        MemoryDevice device;
        Atlas atlas(device);
        const Atlas::Place place = atlas.Find(each.picture, left);
        EXPECT_EQ(place.page->size, each.page) << each.name;
        EXPECT_TRUE(Same(Seen(place, PixelArea{{0, 0}, {800, 800}}), original.Cropped({{0, 0}, {800, 800}})))
            << each.name;
    }
}

TEST(Batcher, ALargePictureIsCutToWhatTheFrameShows) {
    MemoryDevice device;
    Atlas atlas(device);
    Batcher batcher(atlas);
    const Picture backdrop(Pattern({1600, 800}, 3));
    batcher.Begin({100, 50});
    // Twice the frame's size around its middle, and a glyph beside it, which is not cut.
    const std::array<Batcher::Corner, 4> corners{{
        {{-50, -25}, {0, 0}, {}},
        {{150, -25}, {1, 0}, {}},
        {{150, 75}, {1, 1}, {}},
        {{-50, 75}, {0, 1}, {}},
    }};
    const std::array triangles{0, 1, 2, 0, 2, 3};
    const Rect everywhere{{-1000, -1000}, {1000, 1000}};
    batcher.Add(backdrop, corners, triangles, everywhere);
    const Picture glyph(Pattern({10, 10}, 4));
    batcher.Add(glyph, corners, triangles, everywhere);
    const FrameData frame = batcher.Finish();

    ASSERT_EQ(frame.calls.size(), 2);
    const DrawCall& cut = frame.calls[0];
    // The middle half of it, one pixel more on each side.
    const Pixels page(802, 402);
    EXPECT_EQ(static_cast<const MemoryTexture*>(cut.texture)->pixels.Size(), page);
    ASSERT_FALSE(cut.vertices.empty());
    for (const Vertex& vertex : cut.vertices) {
        EXPECT_TRUE(vertex.position.x >= 0 && vertex.position.x <= 100 && vertex.position.y >= 0 &&
                    vertex.position.y <= 50)
            << vertex.position.x << ", " << vertex.position.y;
        // Each point shows the same pixel of the picture as before the cut: the frame's left edge is its column 400.
        const Vec2 pixel = (vertex.uv * Vec2(page)) + Vec2(399, 199);
        EXPECT_NEAR(pixel.x, 400 + (vertex.position.x * 8), 1e-2);
        EXPECT_NEAR(pixel.y, 200 + (vertex.position.y * 8), 1e-2);
    }
    EXPECT_EQ(frame.calls[1].vertices.size(), 4);
}

} // namespace
} // namespace Engine
