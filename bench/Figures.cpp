/*
 * Times two pieces of work in alternation and reports their medians and quotient, with helpers
 * that time a single call or the mean frame of a 30-frame run.
 */
#include "Figures.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace Bench {
namespace {

constexpr int framesPerRun = 30;

} // namespace

double Median(std::vector<double> values) {
    // The list is the function's own copy, so the caller's order stays as it was.
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values: 1, 2, 3 and 4 give 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

void Compare(std::string_view name, const Trial& ours, const Trial& bare) {
    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    for (std::size_t run = 0; run < trials; ++run) {
        ourTimes.push_back(ours().count());
        bareTimes.push_back(bare().count());
    }
    const std::string prefix(name);
    PrintFigure(prefix + "_ms", Median(ourTimes));
    PrintFigure(prefix + "_bare_ms", Median(bareTimes));
    PrintFigure(prefix + "_ratio", Median(ourTimes) / Median(bareTimes));
}

Milliseconds TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Milliseconds TimePerFrame(const std::function<void()>& frame) {
    frame();
    const Milliseconds total = TimeOf([&] {
        for (int count = 0; count < framesPerRun; ++count) {
            SDL_PumpEvents();
            frame();
        }
    });
    return total / framesPerRun;
}

} // namespace Bench
