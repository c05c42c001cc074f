#include "Figures.h"
#include "PlayedGame.h"

#include <ctime>
#include <fmt/core.h>

namespace Bench {
namespace {

/// The wave from its middle on: the guests who wait for their orders, their leaving and the next ones coming in.
constexpr double secondsPerTrial = 180;

/// The processor time of all of the game's threads. The waits for the disk, which every write of the save makes, and
/// for a processor that other programs hold do not add to it: both depend on what else the machine is doing.
Milliseconds ProcessTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

void Simulation() {
    std::vector<double> speeds;
    std::vector<double> wallSpeeds;
    for (std::size_t trial = 0; trial < trials; ++trial) {
        // Each trial is a game of its own played to the same moment, so that all of them do the same work: one game
        // played on would lead each trial into a later part of the wave, which costs another amount of it.
        PlayedGame game;
        game.Play(PlayedGame::midWave);
        Play::Session& session = game.Session();
        const Milliseconds start = ProcessTime();
        const Milliseconds wall = TimeOf([&] { session.Wait(secondsPerTrial); });
        const Milliseconds spent = ProcessTime() - start;
        fmt::print(stderr, "simulation trial {}: {:.1f} ms of processor time, {:.1f} ms on the wall clock\n", trial + 1,
                   spent.count(), wall.count());
        speeds.push_back(secondsPerTrial * 1000 / spent.count());
        wallSpeeds.push_back(secondsPerTrial * 1000 / wall.count());
    }
    PrintFigure("sim_speed", Median(speeds), 0);
    PrintFigure("sim_speed_wall", Median(wallSpeeds), 0);
    std::fflush(stdout);
}

} // namespace Bench
