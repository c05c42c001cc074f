#include "engine/assets/ContentVerdict.h"

#include "engine/Application.h"
#include "engine/assets/Checks.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <utility>

namespace Engine {
namespace {

/// The exit status of a check that refuses the content; anything else than this and 0 is a check that broke down.
constexpr int refused = 1;

ContentVerdict* current = nullptr;

/// Names everything that the check's verdict follows from: each file of the content, the rendered sounds and the
/// program, by path, size, times of change and file number.
std::string Fingerprint(std::vector<std::filesystem::path> folders) {
    folders.push_back(BuildPaths::Sounds());
    std::string described;
    const auto describe = [&](const std::filesystem::path& file) {
        struct stat status{};
        if (stat(file.c_str(), &status) == 0) {
            // The change time and the file's number too, which no copy that keeps a file's times can carry over.
            described +=
                fmt::format("{}\n{} {} {} {} {} {}\n", file.string(), status.st_size, status.st_mtim.tv_sec,
                            status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec, status.st_ino);
        }
    };
    describe("/proc/self/exe");
    for (const std::filesystem::path& folder : folders) {
        std::error_code unreadable;
        std::set<std::filesystem::path> files;
        for (std::filesystem::recursive_directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
             entry.increment(unreadable)) {
            files.insert(entry->path());
        }
        described += folder.string() + (unreadable ? " cannot be read\n" : "\n");
        std::ranges::for_each(files, describe);
    }
    return Text::Md5(described);
}

std::filesystem::path PassMarkOf(const std::vector<std::filesystem::path>& folders) {
    try {
        return Files::UserCacheFolder() / "passed" / Fingerprint(folders);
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

std::string ReadAll(int descriptor) {
    std::string bytes;
    std::array<char, BUFSIZ> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return bytes;
        }
    }
}

[[noreturn]] void Check(const std::vector<std::filesystem::path>& folders, void (*registerTypes)(), int start,
                        int report, int progress) {
    // The check must not outlive the game that waits for it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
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
        WriteAll(report, problems.ToString());
        // What the check loaded is of no more use, and taking it apart would only hold up the verdict.
        _exit(problems.IsEmpty() ? 0 : refused);
    } catch (const std::exception& error) {
        WriteAll(report, error.what());
        _exit(refused);
    }
}

} // namespace

ContentVerdict::ContentVerdict(const std::vector<std::filesystem::path>& folders, void (*registerTypes)())
    : passMark(PassMarkOf(folders)) {
    if (std::error_code unreachable; !passMark.empty() && exists(passMark, unreachable)) {
        decided = true;
        return;
    }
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
        const int error = errno;
        closeAll();
        throw std::system_error(error, std::generic_category(), "cannot check the content");
    }
    std::fflush(nullptr);
    child = fork();
    if (child == 0) {
        close(starts[1]);
        close(reports[0]);
        close(progresses[0]);
        Check(folders, registerTypes, starts[0], reports[1], progresses[1]);
    }
    const int error = errno;
    if (child < 0) {
        closeAll();
        throw std::system_error(error, std::generic_category(), "cannot check the content");
    }
    close(starts[0]);
    close(reports[1]);
    close(progresses[1]);
    start = starts[1];
    report = reports[0];
    progress = progresses[0];
    // The splash asks every frame how far the check has come, and must never wait for the answer.
    fcntl(progress, F_SETFL, fcntl(progress, F_GETFL) | O_NONBLOCK);
    current = this;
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

void ContentVerdict::Begin() {
    if (current && current->start >= 0) {
        close(std::exchange(current->start, -1));
    }
}

void ContentVerdict::Await() {
    Begin();
    if (current && !current->Decide().IsEmpty()) {
        throw ContentError(current->problems);
    }
}

bool ContentVerdict::Ready() {
    if (!current || current->decided) {
        return true;
    }
    // Asked for it, the check must be under way.
    Begin();
    current->Listen();
    return current->worked;
}

float ContentVerdict::Progress() {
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
            // Closed: the check has done its work, or has died; either way the verdict is there to be had.
            worked = true;
            percentsDone = 100;
            close(std::exchange(progress, -1));
        } else if (errno != EINTR) {
            return;
        }
    }
}

const Problems& ContentVerdict::Decide() {
    if (std::exchange(decided, true)) {
        return problems;
    }
    const std::string lines = ReadAll(report);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == refused) {
        for (const std::string& line : Text::Split(lines, '\n')) {
            problems.Add({}, line);
        }
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problems.Add({}, fmt::format("The check of the content broke down ({}{}).",
                                     WIFSIGNALED(status) ? "signal " : "status ",
                                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)));
    } else if (!passMark.empty()) {
        std::error_code unwritable;
        create_directories(passMark.parent_path(), unwritable);
        if (unwritable || !std::ofstream(passMark)) {
            Log::Warning("The content passed its check, but {} cannot be written to remember it", passMark.string());
        }
    }
    return problems;
}

} // namespace Engine
