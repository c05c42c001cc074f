#include "Figures.h"
#include "PlayedGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"

#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>

namespace Bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view firstFrameLine = "The first frame is on screen";
constexpr std::string_view restaurantLine = "The restaurant is on screen";
/// The game plays on this long in the restaurant before its peak memory is read.
constexpr auto playedInRestaurant = std::chrono::seconds(3);
/// A launch that takes longer than this has gone wrong.
constexpr auto longestLaunch = std::chrono::seconds(60);
constexpr double kilobytesPerMegabyte = 1024;
/// The line of a process's status that tells its peak resident memory, in kilobytes.
constexpr std::string_view peakField = "VmHWM:";

std::string Sibling(std::string_view program) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(program);
}

/// A running program whose standard error is read. It is asked to quit when this goes, if it has not been.
class Child {
public:
    explicit Child(std::vector<std::string> words) {
        std::vector<char*> arguments;
        std::ranges::transform(words, std::back_inserter(arguments), [](std::string& word) { return word.data(); });
        arguments.push_back(nullptr);
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        errors = ends[0];
        if (error != 0) {
            close(errors);
            throw std::system_error(error, std::generic_category(), "Cannot start " + words.front());
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (id != 0) {
            kill(id, SIGTERM);
            waitpid(id, nullptr, 0);
        }
        close(errors);
    }

    /// Reads until the program has said that; throws if it ends first, or takes too long.
    void AwaitText(std::string_view text) {
        const auto deadline = SteadyClock::now() + longestLaunch;
        while (said.find(text, searched) == std::string::npos) {
            if (SteadyClock::now() > deadline || !Read(deadline)) {
                throw std::runtime_error(fmt::format("The program did not say \"{}\":\n{}", text, said));
            }
        }
        searched = said.find(text, searched) + text.size();
    }

    /// Goes on reading for that long, so that the program never waits to be heard.
    void Listen(SteadyClock::duration span) {
        const auto until = SteadyClock::now() + span;
        while (SteadyClock::now() < until && Read(until)) {
        }
    }

    /// Asks it to quit, and gives the most memory that it ever held, in megabytes. That is read while it runs: what
    /// the system tells of a child once it has ended counts in the memory of the one that started it.
    double Finish() {
        const double peak = PeakMegabytes();
        kill(id, SIGTERM);
        waitpid(std::exchange(id, 0), nullptr, 0);
        return peak;
    }

private:
    double PeakMegabytes() const {
        const auto status = Engine::Files::Read(fmt::format("/proc/{}/status", id));
        const std::size_t line = status ? status->find(peakField) : std::string::npos;
        if (line == std::string::npos) {
            throw std::runtime_error("Cannot read the memory of a program that has ended");
        }
        return std::strtod(status->c_str() + line + peakField.size(), nullptr) / kilobytesPerMegabyte;
    }

    /// False once the program has closed its end.
    bool Read(SteadyClock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now());
        pollfd waiting{.fd = errors, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) {
            return true;
        }
        std::array<char, BUFSIZ> buffer{};
        const ssize_t count = read(errors, buffer.data(), buffer.size());
        if (count <= 0) {
            return false;
        }
        said.append(buffer.data(), static_cast<std::size_t>(count));
        return true;
    }

    pid_t id = 0;
    int errors = -1;
    std::string said;
    std::size_t searched = 0;
};

struct Measures {
    std::vector<double> firstFrame;
    std::vector<double> restaurant;
    std::vector<double> peakMegabytes;
};

Milliseconds Since(SteadyClock::time_point start) {
    return SteadyClock::now() - start;
}

void LaunchGame(const std::filesystem::path& save, Measures& measures) {
    const Engine::Files::TemporaryFolder data;
    std::filesystem::copy(save, data.Path(), std::filesystem::copy_options::recursive);
    const auto start = SteadyClock::now();
    Child game({Sibling("zandoro"), "--log", "--data-dir", data.Path()});
    game.AwaitText(firstFrameLine);
    measures.firstFrame.push_back(Since(start).count());
    game.AwaitText(restaurantLine);
    measures.restaurant.push_back(Since(start).count());
    game.Listen(playedInRestaurant);
    measures.peakMegabytes.push_back(game.Finish());
}

void LaunchBareWindow(Measures& measures) {
    const auto start = SteadyClock::now();
    Child bare({Sibling("bare-window")});
    bare.AwaitText(firstFrameLine);
    measures.firstFrame.push_back(Since(start).count());
    measures.peakMegabytes.push_back(bare.Finish());
}

/// A returning player's save, at the local time of this machine, as the game will read it.
void SaveFinishedRestaurant(const std::filesystem::path& folder) {
    const Engine::Clock& clock = Engine::Clock::Current();
    Play::Options options;
    options.dataFolder = folder;
    options.now = clock.Now();
    options.utcOffset = clock.UtcOffset();
    PlayedGame(options).PlayToEnd(
        "include bench/play/finished_restaurant.play\ninclude tests/play/lib/to_restaurant.play\nwait 2");
}

/// Points the programs that are started at a cache folder of their own while it lives, and back at the user's after.
class OwnCache {
public:
    OwnCache() {
        if (const char* const users = std::getenv(variable)) {
            kept = users;
        }
        setenv(variable, folder.Path().c_str(), 1);
    }
    OwnCache(const OwnCache&) = delete;
    OwnCache& operator=(const OwnCache&) = delete;
    ~OwnCache() {
        if (kept) {
            setenv(variable, kept->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

private:
    static constexpr const char* variable = "XDG_CACHE_HOME";
    const Engine::Files::TemporaryFolder folder;
    std::optional<std::string> kept;
};

void PrintRatio(std::string_view name, std::string_view unit, double ours, double bare) {
    fmt::print("{0}_{1}={2:.2f}\n{0}_bare_{1}={3:.2f}\n{0}_ratio={4:.2f}\n", name, unit, ours, bare, ours / bare);
}

} // namespace

void Launch() {
    const Engine::Files::TemporaryFolder save;
    SaveFinishedRestaurant(save.Path());
    // Both are measured as a player's second start meets them. The first start of a build checks all of its content,
    // in a process of its own, and remembers the pass in the cache; and the driver keeps there the code that it
    // compiled. Both start once in a cache of their own, unmeasured, so that what other runs left there counts for
    // nothing.
    const OwnCache cache;
    Measures firstStart;
    LaunchGame(save.Path(), firstStart);
    LaunchBareWindow(firstStart);
    Measures game;
    Measures bare;
    for (std::size_t trial = 0; trial < trials; ++trial) {
        LaunchGame(save.Path(), game);
        LaunchBareWindow(bare);
    }
    const double bareFirstFrame = Median(bare.firstFrame);
    PrintRatio("first_frame", "ms", Median(game.firstFrame), bareFirstFrame);
    fmt::print("playable_ms={:.2f}\nplayable_ratio={:.2f}\n", Median(game.restaurant),
               Median(game.restaurant) / bareFirstFrame);
    PrintRatio("rss", "mb", Median(game.peakMegabytes), Median(bare.peakMegabytes));
    std::fflush(stdout);
}

} // namespace Bench
