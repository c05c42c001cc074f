#include "Figures.h"
#include "PlayedGame.h"

#include <fmt/core.h>

namespace Bench {
namespace {

constexpr double secondsPerTrial = 20;

} // namespace

void Simulation() {
    PlayedGame game;
    game.Play(PlayedGame::midWave);
    Play::Session& session = game.Session();
    std::vector<double> speeds;
    for (std::size_t trial = 0; trial < trials; ++trial) {
        const Milliseconds spent = TimeOf([&] { session.Wait(secondsPerTrial); });
        speeds.push_back(secondsPerTrial * 1000 / spent.count());
    }
    PrintFigure("sim_speed", Median(speeds), 0);
    std::fflush(stdout);
}

} // namespace Bench
