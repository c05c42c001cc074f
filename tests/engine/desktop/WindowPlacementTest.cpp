#include "engine/desktop/WindowPlacement.h"

#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WindowPlacement, FirstSizeIsTheLargestOfTheDesignsShapeThatFitsComfortably) {
    const struct {
        Pixels room;
        Pixels size;
    } cases[] = {
        {{1280, 720}, {1056, 594}},   // the design size would leave no room for the window's frame
        {{1366, 768}, {1136, 639}},   // a laptop
        {{1366, 741}, {1088, 612}},   // the same, with a panel
        {{1920, 1053}, {1552, 873}},  // the same shape, with a panel: the height decides
        {{1920, 1080}, {1600, 900}},  //
        {{2560, 1440}, {2128, 1197}}, //
        {{3440, 1440}, {2128, 1197}}, // a wide screen: the height decides
        {{1280, 1024}, {1056, 594}},  // a square screen: the width decides
        {{1024, 600}, {960, 540}},    // a netbook: the smallest window
        {{800, 480}, WindowPlacement::smallest},
    };
    for (const auto& [room, size] : cases) {
        EXPECT_EQ(WindowPlacement::FirstSize(room), size) << room.x << " x " << room.y;
    }
}

TEST(WindowPlacement, ARememberedPlaceIsKeptOnlyOnAScreenThatHoldsIt) {
    const Rect main{{0, 0}, {1920, 1080}};
    const Rect side{{1920, 200}, {3200, 920}};
    const Rect screens[] = {main, side};
    const struct {
        Pixels size;
        Pixels corner;
        Pixels expectedSize;
        std::optional<Pixels> expectedCorner;
    } cases[] = {
        {{1280, 720}, {100, 60}, {1280, 720}, Pixels{100, 60}},
        {{1000, 600}, {2000, 250}, {1000, 600}, Pixels{2000, 250}}, // on the side screen
        // Its middle on the side screen, too large for it: that screen's first size, in the design's shape.
        {{1600, 900}, {1700, 300}, {1056, 594}, Pixels{1920, 300}},
        {{1280, 720}, {-5000, 300}, {1280, 720}, std::nullopt},    // off every screen: centred on the main one
        {{2000, 1000}, {-5000, 300}, {1600, 900}, std::nullopt},   // and too large for it
        {{5000, 5000}, {-2000, -2000}, {1600, 900}, Pixels{0, 0}}, // larger than the screen under its middle
        {{1920, 1080}, {0, 0}, {1920, 1080}, Pixels{0, 0}},        // as large as the screen: kept as the player made it
        {{1921, 1080}, {0, 0}, {1600, 900}, Pixels{0, 0}},         // a pixel wider
        {{300, 200}, {10, 10}, WindowPlacement::smallest, Pixels{10, 10}},
    };
    for (const auto& [size, corner, expectedSize, expectedCorner] : cases) {
        RunLocalBase::EndAll();
        WindowPlacement::RememberSize(size);
        WindowPlacement::RememberPosition(corner);
        const WindowPlacement placement = WindowPlacement::Remembered(screens);
        EXPECT_EQ(placement.size, expectedSize) << corner.x << ", " << corner.y;
        EXPECT_EQ(placement.position, expectedCorner) << corner.x << ", " << corner.y;
    }
    RunLocalBase::EndAll();
}

TEST(WindowPlacement, NothingRememberedOpensAtTheFirstSizeCentredAndWindowed) {
    RunLocalBase::EndAll();
    const Rect screens[] = {{{0, 0}, {1920, 1080}}};
    WindowPlacement placement = WindowPlacement::Remembered(screens);
    EXPECT_EQ(placement.size, Pixels(1600, 900));
    EXPECT_FALSE(placement.position);
    EXPECT_FALSE(placement.fullScreen);

    WindowPlacement::RememberFullScreen(true);
    EXPECT_TRUE(WindowPlacement::Remembered(screens).fullScreen);
    RunLocalBase::EndAll();
}

TEST(WindowPlacement, AScreenTooSmallForTheSmallestWindowIsFilled) {
    const Rect small{{0, 0}, {800, 600}};
    const Rect side{{800, 0}, {1800, 500}}; // too short: below 540
    const Rect large{{1800, 0}, {3720, 1080}};
    const Rect screens[] = {small, side, large};
    const struct {
        std::optional<Pixels> corner;
        Pixels size;
        Pixels least;
        bool fullScreen;
    } cases[] = {
        {std::nullopt, {656, 369}, {656, 369}, true},                       // nothing remembered: the main screen
        {Pixels{1000, 100}, {736, 414}, {736, 414}, true},                  // on the short side screen
        {Pixels{2000, 100}, {1280, 720}, WindowPlacement::smallest, false}, // on the large one, as it was left
    };
    for (const auto& [corner, size, least, fullScreen] : cases) {
        RunLocalBase::EndAll();
        WindowPlacement::RememberSize({1280, 720});
        if (corner) {
            WindowPlacement::RememberPosition(*corner);
        }
        const WindowPlacement placement = WindowPlacement::Remembered(screens);
        EXPECT_EQ(placement.size, size) << (corner ? corner->x : -1);
        EXPECT_EQ(placement.least, least) << (corner ? corner->x : -1);
        EXPECT_EQ(placement.fullScreen, fullScreen) << (corner ? corner->x : -1);
    }
    RunLocalBase::EndAll();
}

} // namespace
} // namespace Engine
