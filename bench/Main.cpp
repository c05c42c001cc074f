/*
 * Runs the named benchmarks, or all but the long ones when none is named, between two readings of
 * the machine's load. The limits that the printed figures break then decide the exit status.
 */
#include "Figures.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <map>

namespace {

struct Benchmark {
    void (*run)();
    /// Only run when named.
    bool isLong = false;
};

} // namespace

int main(int argc, char** argv) try {
    // Being sorted, the map sets the order of the runs, whatever the order on the command line,
    // and a benchmark named twice runs once.
    const std::map<std::string, Benchmark> benchmarks{
        {"launch", {Bench::Launch}},   {"simulation", {Bench::Simulation}},         {"drawing", {Bench::Drawing}},
        {"sprites", {Bench::Sprites}}, {"rss_growth", {Bench::MemoryGrowth, true}},
    };
    std::vector<std::string> chosen;
    CLI::App commandLine("Prints the game's performance figures as name=value lines. It needs a display.",
                         "zandoro-bench");
    commandLine
        .add_option("benchmarks", chosen, "Run only these; rss_growth, which plays eight hours, only when named")
        ->check(CLI::IsMember(benchmarks));
    CLI11_PARSE(commandLine, argc, argv);
    Bench::PrintLoad("start");
    for (const auto& [name, benchmark] : benchmarks) {
        if (chosen.empty() ? !benchmark.isLong : std::ranges::count(chosen, name) > 0) {
            benchmark.run();
        }
    }
    Bench::PrintLoad("end");
    // An exception from a benchmark skips this: the remaining ones do not run and no limit is
    // compared.
    return Bench::OutOfLimits() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
