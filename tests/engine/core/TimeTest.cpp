/*
 * Runs one 5 second frame at double scale and checks that game time advances by a capped step,
 * doubled, while the real clock gains all 5 seconds.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using FrameTime = EngineTest;

TEST_F(FrameTime, AStallCountsAsAThirdOfASecondOfGameTimeWhileRealTimeKeepsIt) {
    Open("[]");
    Time::SetScale(2);
    application->Frame(5);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::longestFrame);
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Time::longestFrame);
    EXPECT_DOUBLE_EQ(Time::Now(), 2 * Time::longestFrame);
    EXPECT_DOUBLE_EQ(Time::Real(), 5);
}

} // namespace
} // namespace Engine
