/*
 * Draws each debug shape and checks the lines it leaves in DebugLines by their number and the area
 * they cover. A second test compares how long shapes from AdvancedDebug and AdvancedGizmos stay
 * and how they treat a colour of all zeros.
 */
#include "tyrm/AdvancedDebug.h"

#include "engine/render/DebugLines.h"
#include "support/EngineTest.h"

namespace Tyrm_Framework {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::DebugLines::Shown;
using DebugShapes = EngineTest;

constexpr Color clear{0, 0, 0, 0};

Rect Covered() {
    // Starts from a point of the first line, not from zero, which would stretch the area to the
    // origin. At least one line must be shown, or at throws.
    Rect area{Shown().at(0).from, Shown().at(0).from};
    for (const auto& line : Shown()) {
        area = area.Union({glm::min(line.from, line.to), glm::max(line.from, line.to)});
    }
    return area;
}

TEST_F(DebugShapes, CoverWhatTheyDescribe) {
    struct Case {
        std::function<void()> draw;
        size_t lines;
        Rect area;
    };
    const AdvancedDebug debug;
    // The cube, for example, is 4 by 2 and turned by 90 degrees about (1, 0), so it covers x from
    // 0 to 2 and y from -2 to 2.
    const std::vector<Case> cases = {
        {[&] { debug.Point({1, 1, 0}); }, 3, {{0.5, 0.5}, {1.5, 1.5}}},
        {[&] { debug.LocalCube(Engine::Affine::From({1, 0}, 90, {1, 1}), {4, 2, 2}); }, 12, {{0, -2}, {2, 2}}},
        {[&] { debug.WireSphere({}, {}, 2); }, 108, {{-2, -2}, {2, 2}}},
        {[&] { debug.Cylinder({}, {0, 3, 0}); }, 278, {{-1, 0}, {1, 3}}},
        {[&] { debug.Cone({}, {2, 0, 0}); }, 184, {{0, -2}, {2, 2}}},
        {[&] { debug.DebugCapsule2D({}, {0, 5, 0}, {}); }, 102, {{-1, 0}, {1, 5}}},
        // Too short for its radius, it is a ball.
        {[&] { debug.Capsule({}, {0, 1, 0}); }, 384, {{-1, -0.5}, {1, 1.5}}},
        {[&] { debug.Circle({1, 1, 0}, {}); }, 90, {{1, 1}, {1, 1}}},
        {[] { AdvancedGizmos().Circle({1, 1, 0}, {}); }, 90, {{0, 1}, {2, 1}}},
    };
    for (const auto& [draw, lines, area] : cases) {
        // Clears the lines of the previous case, which would otherwise add to the count.
        Frame();
        draw();
        EXPECT_EQ(Shown().size(), lines);
        EXPECT_LT(glm::distance(Covered().min, area.min) + glm::distance(Covered().max, area.max), 1e-3) << lines;
    }
}

TEST_F(DebugShapes, DebugShapesLastAndTurnAnAllZeroColourWhite) {
    AdvancedDebug(1).Point({}, clear);
    AdvancedGizmos().Point({}, clear);
    EXPECT_EQ(Shown().front().color, Color());
    EXPECT_EQ(Shown().back().color, clear);
    // Each point is three lines. After half a second only those of AdvancedDebug, given a duration
    // of 1, remain.
    Wait(0.5);
    EXPECT_EQ(Shown().size(), 3);
}

} // namespace
} // namespace Tyrm_Framework
