#include "engine/assets/ContentVerdict.h"

#include "engine/Application.h"
#include "engine/assets/Checks.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/desktop/QuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace Engine {
namespace {

/// The exit status of a check that refuses the content; anything else than this and 0 is a check that broke down.
constexpr int refused = 1;
/// What a check that passes the content says, and all that it says. A pass is taken only on these words: an exit status
/// of 0 alone may be no more than a status that could not be learnt, or a child that ended before its report.
constexpr std::string_view passWords = "The content passed its check.\n";

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

ContentVerdict* current = nullptr;

/// A check takes well under a second in a release build and some seconds under the sanitizers; one that goes on for a
/// minute has stopped, or is stuck.
constexpr std::chrono::seconds usualLongestCheck{60};
/// How much longer a game that is asked to quit waits for the verdict: what the player did while the splash was up is
/// saved once it is in, but whoever asked may not wait long.
constexpr milliseconds quitWait{10'000};
/// How often a wait for the verdict looks whether it should go on.
constexpr milliseconds waitSlice{100};

/// The signals that ask the game to end, of which the check is to hear none: a terminal sends them to the whole group.
constexpr std::array quitting{SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM};

sigset_t QuitSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : quitting) {
        sigaddset(&set, signal);
    }
    return set;
}

bool Quitting() {
    return Application::IsQuitRequested() || QuitSignals::Came();
}

/// The file's size, times of change and file number, after links.
std::string Describe(const std::filesystem::path& file) {
    struct stat status{};
    if (stat(file.c_str(), &status) != 0) {
        return fmt::format("{} is gone\n", file.string());
    }
    // The change time and the file's number too, which no copy that keeps a file's times can carry over.
    return fmt::format("{}\n{} {} {} {} {} {}\n", file.string(), status.st_size, status.st_mtim.tv_sec,
                       status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec, status.st_ino);
}

std::filesystem::path PassMarkOf(const std::vector<std::filesystem::path>& folders) {
    try {
        return Files::UserCacheFolder() / "passed" / ContentVerdict::Fingerprint(folders);
    } catch (const std::runtime_error&) {
        // With no home there is no cache, and the check simply runs every time.
        return {};
    }
}

void WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
}

/// Loads all of the content into a run of its own and applies every rule; the log of that run is not the game's.
Problems RunCheck(const std::vector<std::filesystem::path>& folders, void (*registerTypes)()) {
    const Log::Sink gameLog = Log::SetSink([](Log::Level, std::string_view) {});
    Problems problems;
    try {
        registerTypes();
        const Application application(folders);
        problems = Checks::Run();
    } catch (const ContentError& error) {
        problems.Add(error.problems);
    } catch (const std::exception& error) {
        problems.Add({}, error.what());
    }
    Log::SetSink(gameLog);
    return problems;
}

/// Whether a check made in the game's own process was left running, as it did not end in time.
std::atomic<bool> leftRunning = false;

/// RunCheck, on a thread of its own, for as long as a check in a process of its own is given: the content that held
/// that one up for so long (a file that never ends being read, say) would hold up the start for ever. A check that is
/// not over by then is left to itself, and refuses the content.
Problems RunCheckWithin(const std::vector<std::filesystem::path>& folders, void (*registerTypes)(),
                        std::chrono::milliseconds longest) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable over;
        std::optional<Problems> problems;
    };
    const auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, folders, registerTypes] {
        Problems problems = RunCheck(folders, registerTypes);
        const std::scoped_lock lock(outcome->mutex);
        outcome->problems = std::move(problems);
        outcome->over.notify_all();
    }).detach();
    std::unique_lock lock(outcome->mutex);
    if (outcome->over.wait_for(lock, longest, [&] { return outcome->problems.has_value(); })) {
        return std::move(*outcome->problems);
    }
    leftRunning = true;
    Problems problems;
    problems.Add({}, fmt::format("The check of the content took longer than {} s, and the game cannot tell whether its "
                                 "content is whole",
                                 std::chrono::duration_cast<std::chrono::seconds>(longest).count()));
    return problems;
}

[[noreturn]] void CheckInChild(const std::vector<std::filesystem::path>& folders, void (*registerTypes)(), int start,
                               int report, int progress, pid_t parent, const sigset_t& unblocked) {
    // The game decides when its check ends: a Ctrl+C in the terminal reaches the whole group, and would otherwise
    // take the check from a game that quits through its save. The signals were held back since before the fork, and
    // what came meanwhile is dropped as they are let through.
    for (const int signal : quitting) {
        std::signal(signal, SIG_IGN);
    }
    sigprocmask(SIG_SETMASK, &unblocked, nullptr);
    // The check must not outlive the game that waits for it, even a game that went before this was said.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        // No one is left to hear the verdict.
        _exit(0);
    }
    Log::SetSink([](Log::Level, std::string_view) {});
    std::array<char, 1> nothing{};
    while (read(start, nothing.data(), nothing.size()) < 0 && errno == EINTR) {
    }
    try {
        registerTypes();
        const Application application(folders);
        int told = 0;
        const Problems problems = Checks::Run([&](float done) {
            for (const int percent = static_cast<int>(done * 100); told < percent;) {
                WriteAll(progress, std::string(1, '.'));
                ++told;
            }
        });
        // The work is over: what is left is only the telling, which a long report must not hold up.
        close(progress);
        WriteAll(report, problems.IsEmpty() ? std::string(passWords) : problems.ToString());
        // What the check loaded is of no more use, and taking it apart would only hold up the verdict.
        _exit(problems.IsEmpty() ? 0 : refused);
    } catch (const std::exception& error) {
        WriteAll(report, error.what());
        _exit(refused);
    }
}

} // namespace

ContentVerdict::ContentVerdict(const std::vector<std::filesystem::path>& folders, void (*registerTypes)())
    : folders(folders), registerTypes(registerTypes) {
    current = this;
    const auto cannotBegin = [this](int error) {
        lost = fmt::format("The check of the content could not begin: {}", std::strerror(error));
    };
    std::array<int, 2> starts{-1, -1};
    std::array<int, 2> reports{-1, -1};
    std::array<int, 2> progresses{-1, -1};
    const auto closeAll = [&] {
        for (const int descriptor : {starts[0], starts[1], reports[0], reports[1], progresses[0], progresses[1]}) {
            if (descriptor >= 0) {
                close(descriptor);
            }
        }
    };
    if (pipe2(starts.data(), O_CLOEXEC) != 0 || pipe2(reports.data(), O_CLOEXEC) != 0 ||
        pipe2(progresses.data(), O_CLOEXEC) != 0) {
        cannotBegin(errno);
        closeAll();
    } else {
        std::fflush(nullptr);
        const sigset_t quitSet = QuitSet();
        sigset_t unblocked;
        sigprocmask(SIG_BLOCK, &quitSet, &unblocked);
        const pid_t parent = getpid();
        child = fork();
        if (child == 0) {
            close(starts[1]);
            close(reports[0]);
            close(progresses[0]);
            CheckInChild(folders, registerTypes, starts[0], reports[1], progresses[1], parent, unblocked);
        }
        sigprocmask(SIG_SETMASK, &unblocked, nullptr);
        if (child < 0) {
            cannotBegin(errno);
            child = 0;
            closeAll();
        } else {
            close(starts[0]);
            close(reports[1]);
            close(progresses[1]);
            start = starts[1];
            report = reports[0];
            progress = progresses[0];
            // The splash asks every frame how far the check has come, and must never wait for the answer.
            fcntl(progress, F_SETFL, fcntl(progress, F_GETFL) | O_NONBLOCK);
        }
    }
    if (!lost.empty()) {
        // Nothing else runs yet, so the check is made here, before the start goes on, unless it has passed before.
        LookUpPass();
        if (decided) {
            return;
        }
        decided = true;
        CheckHere();
        // A start must not go on beside a check that was left running, which may still change what the start uses.
        if (leftRunning) {
            current = nullptr;
            throw ContentError(problems);
        }
    }
}

ContentVerdict::~ContentVerdict() {
    if (current == this) {
        current = nullptr;
    }
    if (child == 0) {
        return;
    }
    if (!decided) {
        kill(child, SIGKILL);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (start >= 0) {
        close(start);
    }
    if (progress >= 0) {
        close(progress);
    }
    close(report);
}

void ContentVerdict::LookForPass() {
    if (current) {
        current->LookUpPass();
    }
}

void ContentVerdict::LookUpPass() {
    if (std::exchange(passLookedUp, true)) {
        return;
    }
    passMark = PassMarkOf(folders);
    if (std::error_code unreachable; passMark.empty() || !exists(passMark, unreachable)) {
        return;
    }
    decided = true;
    lost.clear();
    if (child == 0) {
        return;
    }
    // It waits to begin, and has nothing to tell.
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    child = 0;
    for (int* descriptor : {&start, &report, &progress}) {
        if (*descriptor >= 0) {
            close(std::exchange(*descriptor, -1));
        }
    }
}

void ContentVerdict::Begin() {
    LookForPass();
    if (current && current->start >= 0) {
        close(std::exchange(current->start, -1));
        current->begun = SteadyClock::now();
    }
}

void ContentVerdict::Await() {
    Begin();
    if (!current) {
        return;
    }
    if (current->Decide(); !current->lost.empty()) {
        throw Lost(current->lost);
    }
    if (!current->problems.IsEmpty()) {
        throw ContentError(current->problems);
    }
}

void ContentVerdict::CheckHere() {
    if (!current) {
        return;
    }
    Begin();
    if (current->Decide(); !current->lost.empty()) {
        Log::Warning("{}; the game checks its content itself", current->lost);
        current->problems = RunCheckWithin(current->folders, current->registerTypes, LongestCheck());
        current->lost.clear();
        if (current->problems.IsEmpty()) {
            current->RememberPass();
        }
    }
}

bool ContentVerdict::Ready() {
    LookForPass();
    if (!current || current->decided) {
        return true;
    }
    // Asked for it, the check must be under way.
    Begin();
    current->Listen();
    if (!current->worked && SteadyClock::now() - current->begun >= LongestCheck()) {
        // Given up for lost, which Await then tells.
        current->Decide();
        return true;
    }
    return current->worked;
}

float ContentVerdict::Progress() {
    LookForPass();
    if (!current || current->decided) {
        return 1;
    }
    current->Listen();
    return static_cast<float>(current->percentsDone) / 100;
}

void ContentVerdict::Listen() {
    std::array<char, 128> dots{};
    while (progress >= 0) {
        const ssize_t count = read(progress, dots.data(), dots.size());
        if (count > 0) {
            percentsDone = std::min(percentsDone + static_cast<int>(count), 100);
        } else if (count == 0) {
            // Closed: the check has done its work, or has died; either way the verdict, or its want, is there to be
            // had.
            worked = true;
            percentsDone = 100;
            close(std::exchange(progress, -1));
        } else if (errno != EINTR) {
            return;
        }
    }
}

bool ContentVerdict::LeftRunning() {
    return leftRunning;
}

std::chrono::milliseconds ContentVerdict::LongestCheck() {
    const char* given = std::getenv("ZANDORO_CHECK_SECONDS");
    const std::string_view text = given ? given : "";
    int seconds = 0;
    if (const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
        text.empty() || error != std::errc() || end != text.end() || seconds <= 0) {
        return usualLongestCheck;
    }
    return std::chrono::seconds(seconds);
}

std::string ContentVerdict::Fingerprint(std::vector<std::filesystem::path> folders) {
    folders.push_back(BuildPaths::Sounds());
    std::string described = Describe("/proc/self/exe");
    for (const std::filesystem::path& folder : folders) {
        try {
            const std::vector<std::filesystem::path> files = Files::FilesUnder(folder);
            described += folder.string() + "\n";
            for (const std::filesystem::path& file : files) {
                described += Describe(file);
            }
        } catch (const std::filesystem::filesystem_error&) {
            described += folder.string() + " cannot be read\n";
        }
    }
    return Text::Md5(described);
}

const Problems& ContentVerdict::Decide() {
    if (std::exchange(decided, true)) {
        return problems;
    }
    const std::string lines = Hear();
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (!lost.empty()) {
        // Given up, and ended.
    } else if (waited != child) {
        // How the check ended cannot be learnt, as when whoever started the game had the kernel reap its children.
        lost = fmt::format("The check of the content ended unheard of ({})", std::strerror(errno));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == refused && !lines.empty() && lines != passWords) {
        for (const std::string& line : Text::Split(lines, '\n')) {
            problems.Add({}, line);
        }
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && lines == passWords) {
        RememberPass();
    } else {
        // A check that broke down has refused nothing.
        lost = fmt::format("The check of the content ended without a verdict ({} {})",
                           WIFSIGNALED(status) ? "signal" : "status",
                           WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    }
    return problems;
}

std::string ContentVerdict::Hear() {
    std::string lines;
    std::array<char, BUFSIZ> buffer{};
    std::optional<SteadyClock::time_point> quitSeen;
    for (;;) {
        const auto now = SteadyClock::now();
        auto giveUp = begun + LongestCheck();
        std::string why = fmt::format("The check of the content took longer than {} s",
                                      std::chrono::duration_cast<std::chrono::seconds>(LongestCheck()).count());
        if (Quitting()) {
            quitSeen = quitSeen.value_or(now);
            if (*quitSeen + quitWait < giveUp) {
                giveUp = *quitSeen + quitWait;
                why = fmt::format("The check of the content had not ended {} s after the game was asked to quit",
                                  std::chrono::duration_cast<std::chrono::seconds>(quitWait).count());
            }
        }
        if (now >= giveUp) {
            lost = why;
            kill(child, SIGKILL);
            return lines;
        }
        pollfd listening{.fd = report, .events = POLLIN, .revents = 0};
        const auto wait = std::min(std::chrono::ceil<milliseconds>(giveUp - now), waitSlice);
        if (poll(&listening, 1, static_cast<int>(wait.count())) <= 0) {
            // Nothing yet, or a signal came: either way, look again whether to go on.
            continue;
        }
        const ssize_t count = read(report, buffer.data(), buffer.size());
        if (count > 0) {
            lines.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return lines;
        }
    }
}

void ContentVerdict::RememberPass() const {
    if (passMark.empty()) {
        return;
    }
    std::error_code unwritable;
    create_directories(passMark.parent_path(), unwritable);
    if (unwritable || !std::ofstream(passMark)) {
        Log::Warning("The content passed its check, but {} cannot be written to remember it", passMark.string());
    }
}

} // namespace Engine
