/*
 * Sends a small bitmap through PNG and back, then hands the decoder input it has to refuse and the
 * writer a path it cannot create.
 */
#include "engine/desktop/ImageFiles.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ImageFiles, PngKeepsEveryPixel) {
    Bitmap bitmap({3, 2}, {10, 200, 30, 255});
    bitmap.At(1, 0) = {64, 0, 128, 128};
    bitmap.At(2, 1) = {};

    const auto decoded = ImageFiles::Decode(ImageFiles::EncodePng(bitmap));

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), bitmap.Size());
    EXPECT_TRUE(std::ranges::equal(decoded->Data(), bitmap.Data()));
}

TEST(ImageFiles, RefusesWhatIsNoSoundPicture) {
    const std::string png = ImageFiles::EncodePng(Bitmap({8, 8}));
    EXPECT_FALSE(ImageFiles::Decode(""));
    EXPECT_FALSE(ImageFiles::Decode("<svg width='1' height='1'/>"));
    // The signature survives this cut, so the missing rest has to be noticed.
    EXPECT_FALSE(ImageFiles::Decode(png.substr(0, png.size() / 3)));
    // This PNG is whole; its width of 9000 pixels is what gets it refused.
    EXPECT_FALSE(ImageFiles::Decode(ImageFiles::EncodePng(Bitmap({9000, 1}))));
    EXPECT_ANY_THROW(ImageFiles::SavePng(Bitmap({1, 1}), "/dev/null/picture.png"));
}

} // namespace
} // namespace Engine
