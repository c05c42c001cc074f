#include "Figures.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <map>

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)()> benchmarks{
        {"first_frame", Bench::FirstFrame},
        {"sprites", Bench::Sprites},
    };
    std::vector<std::string> chosen;
    CLI::App commandLine("Prints the game's performance figures. It needs a display.", "zandoro-bench");
    commandLine.add_option("benchmarks", chosen, "Run only these")->check(CLI::IsMember(benchmarks));
    CLI11_PARSE(commandLine, argc, argv);
    for (const auto& [name, run] : benchmarks) {
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) {
            run();
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
