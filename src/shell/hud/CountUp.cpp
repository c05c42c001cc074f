/*
 * Shows an interpolated number each frame, then the exact final one.
 */
#include "shell/hud/CountUp.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float flightSeconds = 0.75F;
constexpr double countingSeconds = 0.75;

} // namespace

Routine CountUp(int before, int after, std::function<void(int)> show) {
    // Widened to 64 bits because the difference of two ints can overflow.
    if (std::int64_t{after} - before > 1) {
        co_await Seconds(flightSeconds);
    }
    for (double elapsed = Time::Delta(); elapsed < countingSeconds; elapsed += Time::Delta()) {
        show(static_cast<int>(std::lerp(before, after, elapsed / countingSeconds)));
        co_await NextFrame();
    }
    // The loop stops short of the full share, so the end value is shown here.
    show(after);
}

} // namespace Zandoro
