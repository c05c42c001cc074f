/*
 * Asks an effect for its particles at chosen times and checks their number, place and fading, with
 * no emitter or clock.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

TEST(ParticleEffect, ABurstFliesFallsFadesAndEnds) {
    ParticleEffect effect;
    effect.burst = 5;
    effect.direction = 0;
    effect.spread = 0;
    effect.speed = {2, 2};
    effect.gravity = 8;
    effect.alphaOverLife = {1, 0};

    const auto halfway = effect.At(0.5, never, 1);

    ASSERT_EQ(halfway.size(), 5);
    // Half a second at speed 2 gives x 1, and gravity 8 gives a fall of 8 * 0.5 * 0.5 / 2 = 1.
    EXPECT_EQ(halfway[0].position, Vec2(1, -1));
    EXPECT_FLOAT_EQ(halfway[0].color.a, 0.5F);
    EXPECT_EQ(effect.EndTime(never), 1);
    EXPECT_TRUE(effect.At(1, never, 1).empty());
}

TEST(ParticleEffect, ALoopStaysEvenForHoursAndRunsOutWhenStopped) {
    ParticleEffect effect;
    effect.loop = true;
    effect.rate = 10;
    // Ten hours in and midway between two births 0.1 s apart, so rounding cannot tip the count.
    const double late = 36000.05;

    EXPECT_EQ(effect.EndTime(never), never);
    EXPECT_EQ(effect.At(late, never, 1).size(), 10);
    EXPECT_EQ(effect.At(late + 0.5, late, 1).size(), 5);
    EXPECT_TRUE(effect.At(effect.EndTime(late), late, 1).empty());
}

} // namespace
} // namespace Engine
