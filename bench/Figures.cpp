#include "Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Bench {
namespace {

constexpr std::size_t runs = 9;

double Median(std::array<Milliseconds, runs> times) {
    std::ranges::sort(times);
    return times[runs / 2].count();
}

} // namespace

void Compare(std::string_view name, const Trial& ours, const Trial& bare) {
    std::array<Milliseconds, runs> ourTimes{};
    std::array<Milliseconds, runs> bareTimes{};
    for (std::size_t run = 0; run < runs; ++run) {
        ourTimes[run] = ours();
        bareTimes[run] = bare();
    }
    fmt::print("{0}_ms={1:.2f}\n{0}_bare_ms={2:.2f}\n{0}_ratio={3:.2f}\n", name, Median(ourTimes), Median(bareTimes),
               Median(ourTimes) / Median(bareTimes));
}

Milliseconds TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

} // namespace Bench
