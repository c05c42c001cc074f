/*
 * Plays one game through 480 rounds of autoplay and compares the process's resident memory after
 * round 60 with that after the last, so that memory which keeps piling up shows as a ratio above
 * 1.
 */
#include "Figures.h"
#include "PlayedGame.h"
#include "engine/core/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <sstream>

namespace Bench {
namespace {

// What the game takes up to this round belongs to the base and does not count as growth.
constexpr int minutesBeforeFirst = 60;
constexpr int minutesBeforeLast = 8 * 60;
constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

/// What this process holds in memory now.
double ResidentMegabytes() {
    const auto statm = Engine::Files::Read("/proc/self/statm");
    std::istringstream numbers(statm.value_or(""));
    std::size_t size = 0;
    std::size_t resident = 0;
    // A file that could not be read arrives here as empty text and fails in the same way as a
    // malformed one.
    if (!(numbers >> size >> resident)) {
        throw std::runtime_error("Cannot read this process's memory");
    }
    // The file counts in pages: 51200 pages of 4096 bytes make 200 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / bytesPerMegabyte;
}

} // namespace

void MemoryGrowth() {
    PlayedGame game;
    game.Play("include bench/play/finished_restaurant.play\ninclude tests/play/lib/to_restaurant.play");
    double first = 0;
    const Milliseconds spent = TimeOf([&] {
        for (int minute = 1; minute <= minutesBeforeLast; ++minute) {
            // What the script records would otherwise grow with every minute.
            game.Play("autoplay 60\nforget");
            if (minute == minutesBeforeFirst) {
                first = ResidentMegabytes();
            }
        }
    });
    const double last = ResidentMegabytes();
    PrintFigure("rss_1h_mb", first, 1);
    PrintFigure("rss_8h_mb", last, 1);
    PrintFigure("rss_growth", last / first, 3);
    PrintFigure("rss_growth_seconds", spent.count() / 1000, 0);
    std::fflush(stdout);
}

} // namespace Bench
