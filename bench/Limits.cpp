#include "Figures.h"
#include "engine/core/Files.h"

#include <fmt/core.h>
#include <sched.h>

#include <cstdio>
#include <map>
#include <string>

namespace Bench {
namespace {

/// What the game promises against the engines that players know, on a machine without a GPU. A figure that a run did
/// not measure is not checked.
struct Limit {
    std::string_view figure;
    double bound;
    /// Else at least.
    bool atMost = true;
};

constexpr Limit limits[] = {
    {"frame_ratio", 0.9},  {"sprites_ratio", 1.1},      {"draw_calls", 10},
    {"worst_open_ms", 16}, {"first_frame_ratio", 1.35}, {"playable_ratio", 6},
    {"rss_ratio", 1.6},    {"rss_growth", 1.1},         {"sim_speed", 600, false},
};

/// Each figure printed, as it was printed.
std::map<std::string, std::string, std::less<>>& Measured() {
    static std::map<std::string, std::string, std::less<>> figures;
    return figures;
}

} // namespace

void PrintFigure(std::string_view name, double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    fmt::print("{}={}\n", name, text);
    std::fflush(stdout);
    Measured().insert_or_assign(std::string(name), std::move(text));
}

int OutOfLimits() {
    int failed = 0;
    for (const Limit& limit : limits) {
        const auto measured = Measured().find(limit.figure);
        if (measured == Measured().end()) {
            continue;
        }
        // As printed, so that a figure that reads as within its limit passes.
        const double value = std::stod(measured->second);
        if (limit.atMost ? value > limit.bound : value < limit.bound) {
            fmt::print("FAILED {}={} (limit {}{})\n", limit.figure, measured->second, limit.atMost ? "" : "at least ",
                       limit.bound);
            ++failed;
        }
    }
    std::fflush(stdout);
    return failed;
}

void PrintLoad(std::string_view when) {
    std::string load = Engine::Files::Read("/proc/loadavg").value_or("unknown\n");
    load.pop_back();
    cpu_set_t processors;
    CPU_ZERO(&processors);
    const int count = sched_getaffinity(0, sizeof processors, &processors) == 0 ? CPU_COUNT(&processors) : 0;
    fmt::print("loadavg_{0}={1}\nnproc_{0}={2}\n", when, load, count);
    std::fflush(stdout);
}

} // namespace Bench
