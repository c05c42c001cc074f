#include "engine/assets/ContentVerdict.h"

#include "engine/Application.h"
#include "engine/assets/Checks.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace Engine {
namespace {

/// The exit status of a check that refuses the content; anything else than this and 0 is a check that broke down.
constexpr int refused = 1;

ContentVerdict* current = nullptr;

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

[[noreturn]] void Check(const std::vector<std::filesystem::path>& folders, void (*registerTypes)(), int report) {
    // The check must not outlive the game that waits for it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetSink([](Log::Level, std::string_view) {});
    try {
        registerTypes();
        const Application application(folders);
        const Problems problems = Checks::Run();
        WriteAll(report, problems.ToString());
        // What the check loaded is of no more use, and taking it apart would only hold up the verdict.
        _exit(problems.IsEmpty() ? 0 : refused);
    } catch (const std::exception& error) {
        WriteAll(report, error.what());
        _exit(refused);
    }
}

} // namespace

ContentVerdict::ContentVerdict(const std::vector<std::filesystem::path>& folders, void (*registerTypes)()) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot check the content");
    }
    std::fflush(nullptr);
    child = fork();
    if (child == 0) {
        close(ends[0]);
        Check(folders, registerTypes, ends[1]);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        throw std::system_error(errno, std::generic_category(), "cannot check the content");
    }
    report = ends[0];
    current = this;
}

ContentVerdict::~ContentVerdict() {
    if (current == this) {
        current = nullptr;
    }
    if (!decided) {
        kill(child, SIGKILL);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    close(report);
}

void ContentVerdict::Await() {
    if (current && !current->Decide().IsEmpty()) {
        throw ContentError(current->problems);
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
    }
    return problems;
}

} // namespace Engine
