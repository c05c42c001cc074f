/*
 * Samples two easing tables, one keyed by combined flags and one by a plain index, and holds both
 * to the same numbers. The flag table is then walked whole, to test where its curves start and
 * end. Keys that name no curve are tried last.
 */
#include "tyrm/Easings.h"
#include "tyrm/EasingCurves.h"

#include <gtest/gtest.h>

namespace Tyrm_Framework {
namespace {

using EasingCurves::List;
using Easings::All;

TEST(Easings, BothTablesGiveTheKnownValues) {
    struct Case {
        int flags;
        int index;
        float time;
        float value;
    };
    // Time is not held to 1 alike by all curves: at 1.5 the first row stays at 1, while row 16388
    // goes on to 1.5 * 1.5 = 2.25.
    const std::vector<Case> cases = {
        {1026, 0, 1.5F, 1},
        {2050, 1, 0.5F, 1},
        {8194, 3, 0.5F, 1.051F},
        {16388, 4, 1.5F, 2.25F},
        {16400, 6, 0.75F, 0.875F},
        {32776, 8, 0.5F, 0.875F},
        {65552, 12, 0.25F, 0.03125F},
        {131080, 14, 0.5F, 0.96875F},
        {262160, 18, 0.25F, 0.14645F},
        {524292, 19, 0, 1.0F / 1024},
        {524304, 21, 0.75F, 0.984375F},
        {1048584, 23, 0.5F, 0.86603F},
        {2097160, 26, 0.5F, 0.765625F},
        {2097168, 27, 0.75F, 0.88281F},
        {4194312, 29, 0.5F, 1.0877F},
        {4194320, 30, 0.25F, -0.09968F},
        {8388612, 31, 0.9F, -0.25F},
        {8388624, 33, 0.55F, 1.125F},
    };
    for (const auto& [flags, index, time, value] : cases) {
        EXPECT_NEAR(Easings::GetValue(static_cast<All>(flags), time), value, 1e-4) << flags;
        EXPECT_NEAR(EasingCurves::GetEaseValue(static_cast<List>(index), time), value, 1e-4) << index;
    }
}

TEST(Easings, EveryCurveRunsFromItsStartToItsEnd) {
    ASSERT_EQ(Easings::Functions().size(), 33);
    for (const auto& [ease, curve] : Easings::Functions()) {
        // The exponential curves miss by a thousandth.
        EXPECT_NEAR(curve(0), 0, 1e-3);
        // Quadratic comes back to 0 at time 1, so it is tested against an end of its own.
        EXPECT_NEAR(curve(1), ease == All::Quadratic ? 0 : 1, 1e-3);
    }
}

TEST(Easings, UnknownCurvesGiveMarkerValues) {
    EXPECT_EQ(Easings::GetValue(Easings::Mode::In, Easings::Type::Linear, 0.5F), -1);
    EXPECT_EQ(Easings::GetValue(Easings::Mode::In, Easings::Type::Quad, 0.5F), 0.25F);
    // An unknown index gives the value 0 but a null function, so whoever fetches the function has
    // to test it before the call.
    EXPECT_EQ(EasingCurves::GetEaseValue(static_cast<List>(34), 0.3F), 0);
    EXPECT_EQ(EasingCurves::GetEaseFunc(static_cast<List>(-1)), nullptr);
}

} // namespace
} // namespace Tyrm_Framework
