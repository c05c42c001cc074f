#include "Figures.h"
#include "PlayedGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/desktop/WindowPlacement.h"

#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view firstFrameLine = "The first frame is on screen";
/// Both windows open at the bare window's size, whatever the screen, so that the figures do not depend on it.
constexpr Engine::Pixels launchWindow{1280, 720};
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
    Child(std::vector<std::string> words, std::vector<std::string> environment) {
        std::vector<char*> arguments;
        std::ranges::transform(words, std::back_inserter(arguments), [](std::string& word) { return word.data(); });
        arguments.push_back(nullptr);
        std::vector<char*> variables;
        std::ranges::transform(environment, std::back_inserter(variables),
                               [](std::string& variable) { return variable.data(); });
        variables.push_back(nullptr);
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&id, arguments.front(), &actions, nullptr, arguments.data(), variables.data());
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

    /// Reads until the program has said a whole line with that in it, and gives what follows it on the line.
    std::string AwaitLine(std::string_view text) {
        AwaitText(text);
        const auto deadline = SteadyClock::now() + longestLaunch;
        while (said.find('\n', searched) == std::string::npos) {
            if (SteadyClock::now() > deadline || !Read(deadline)) {
                throw std::runtime_error(fmt::format("The program did not end the line \"{}\":\n{}", text, said));
            }
        }
        const std::size_t begin = searched;
        searched = said.find('\n', begin) + 1;
        return said.substr(begin, searched - 1 - begin);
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

/// The folders that both programs keep their settings and what they can make again in, away from the user's: what a
/// player has set, or a check that an earlier run has passed, must not change the figures.
struct Folders {
    Engine::Files::TemporaryFolder config;
    Engine::Files::TemporaryFolder cache;

    std::vector<std::string> Environment() const {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view text = *variable;
            if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("XDG_CACHE_HOME=")) {
                variables.emplace_back(text);
            }
        }
        variables.push_back("XDG_CONFIG_HOME=" + config.Path().string());
        variables.push_back("XDG_CACHE_HOME=" + cache.Path().string());
        return variables;
    }
};

Milliseconds Since(SteadyClock::time_point start) {
    return SteadyClock::now() - start;
}

/// What the first frame's line tells of its size, as "WIDTHxHEIGHT".
std::string DrawnSize(std::string_view program, const std::string& rest) {
    int width = 0;
    int height = 0;
    if (std::sscanf(rest.c_str(), ", drawn at %d x %d pixels", &width, &height) != 2) {
        throw std::runtime_error(
            fmt::format("{} did not say at what size it drew its first frame: \"{}\"", program, rest));
    }
    return fmt::format("{}x{}", width, height);
}

/// Gives the size that the first frame was drawn at.
std::string LaunchGame(const std::filesystem::path& save, const Folders& folders, Measures& measures) {
    const Engine::Files::TemporaryFolder data;
    std::filesystem::copy(save, data.Path(), std::filesystem::copy_options::recursive);
    const auto start = SteadyClock::now();
    Child game({Sibling("zandoro"), "--log", "--data-dir", data.Path()}, folders.Environment());
    const std::string drawn = DrawnSize("The game", game.AwaitLine(firstFrameLine));
    measures.firstFrame.push_back(Since(start).count());
    game.AwaitText(restaurantLine);
    measures.restaurant.push_back(Since(start).count());
    game.Listen(playedInRestaurant);
    measures.peakMegabytes.push_back(game.Finish());
    return drawn;
}

std::string LaunchBareWindow(const Folders& folders, Measures& measures) {
    const auto start = SteadyClock::now();
    Child bare({Sibling("bare-window")}, folders.Environment());
    const std::string drawn = DrawnSize("The bare window", bare.AwaitLine(firstFrameLine));
    measures.firstFrame.push_back(Since(start).count());
    measures.peakMegabytes.push_back(bare.Finish());
    return drawn;
}

/// Both, and throws unless they drew their first frames at the same size.
std::string LaunchBoth(const std::filesystem::path& save, const Folders& folders, Measures& game, Measures& bare) {
    const std::string ours = LaunchGame(save, folders, game);
    const std::string theirs = LaunchBareWindow(folders, bare);
    if (ours != theirs) {
        throw std::runtime_error(fmt::format("The game drew its first frame at {} and the bare window at {}, so their "
                                             "launches cannot be compared; the screen may be too small for {}x{}",
                                             ours, theirs, launchWindow.x, launchWindow.y));
    }
    return ours;
}

/// A returning player's save, at the local time of this machine, as the game will read it.
void SaveFinishedRestaurant(const std::filesystem::path& folder) {
    const Engine::Clock& clock = Engine::Clock::Current();
    Play::Options options;
    options.dataFolder = folder;
    options.now = clock.Now();
    options.utcOffset = clock.UtcOffset();
    using Engine::WindowPlacement;
    const std::string window = fmt::format("set pref {} {}\nset pref {} {}\nset pref {} 0\nset pref {} 0\n",
                                           WindowPlacement::widthKey, launchWindow.x, WindowPlacement::heightKey,
                                           launchWindow.y, WindowPlacement::leftKey, WindowPlacement::topKey);
    PlayedGame(options).PlayToEnd(
        window + "include bench/play/finished_restaurant.play\ninclude tests/play/lib/to_restaurant.play\nwait 2");
}

void PrintRatio(std::string_view name, std::string_view unit, double ours, double bare) {
    PrintFigure(fmt::format("{}_{}", name, unit), ours);
    PrintFigure(fmt::format("{}_bare_{}", name, unit), bare);
    PrintFigure(fmt::format("{}_ratio", name), ours / bare);
}

} // namespace

void Launch() {
    const Engine::Files::TemporaryFolder save;
    SaveFinishedRestaurant(save.Path());
    const Folders folders;
    Measures game;
    Measures bare;
    // Once before the trials, so that each of them finds what the first left behind: the content's check passed.
    Measures warming;
    const std::string window = LaunchBoth(save.Path(), folders, warming, warming);
    for (std::size_t trial = 0; trial < trials; ++trial) {
        LaunchBoth(save.Path(), folders, game, bare);
    }
    fmt::print("launch_window={}\n", window);
    const double bareFirstFrame = Median(bare.firstFrame);
    PrintRatio("first_frame", "ms", Median(game.firstFrame), bareFirstFrame);
    PrintFigure("playable_ms", Median(game.restaurant));
    PrintFigure("playable_ratio", Median(game.restaurant) / bareFirstFrame);
    PrintRatio("rss", "mb", Median(game.peakMegabytes), Median(bare.peakMegabytes));
    std::fflush(stdout);
}

} // namespace Bench
