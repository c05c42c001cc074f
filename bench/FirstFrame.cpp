/*
 * Measures how long the game and a bare window take from being started to reporting their first
 * frame. Each trial spawns a program from the benchmark's own folder with its standard error on a
 * pipe, and stops the clock when the awaited line arrives.
 */
#include "Figures.h"
#include "engine/core/Files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Bench {
namespace {

constexpr std::string_view firstFrameLine = "The first frame is on screen";

std::string Sibling(std::string_view program) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(program);
}

/// A running program whose standard error can be read. It is asked to quit when this goes.
class Child {
public:
    explicit Child(std::vector<std::string> words) {
        std::vector<char*> arguments;
        // These pointers reach into the strings of `words`, which must stay unchanged until the
        // spawn has read them.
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
        // The parent must give up its writing end, or a read would never see the end of the stream
        // after the program quits.
        close(ends[1]);
        errors = ends[0];
        if (error != 0) {
            // A constructor that throws gets no destructor call, so the pipe is closed by hand.
            close(errors);
            throw std::system_error(error, std::generic_category(), "Cannot start " + words.front());
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill(id, SIGTERM);
        // Waiting for the exit keeps one trial's program from running on into the next.
        waitpid(id, nullptr, 0);
        close(errors);
    }

    void AwaitText(std::string_view text) const {
        std::string said;
        std::array<char, BUFSIZ> buffer{};
        // All the text so far is searched again, because the line may arrive split between two
        // reads.
        while (said.find(text) == std::string::npos) {
            const ssize_t count = read(errors, buffer.data(), buffer.size());
            if (count <= 0) {
                throw std::runtime_error("The program ended before its first frame:\n" + said);
            }
            said.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }

private:
    pid_t id = 0;
    int errors = -1;
};

Milliseconds TimeToFirstFrame(const std::vector<std::string>& words) {
    // Declared outside the timed work, so that quitting the program and waiting for it are not
    // counted.
    std::optional<Child> child;
    return TimeOf([&] { child.emplace(words).AwaitText(firstFrameLine); });
}

} // namespace

void FirstFrame() {
    const Engine::Files::TemporaryFolder data;
    Compare(
        "first_frame", [&] { return TimeToFirstFrame({Sibling("zandoro"), "--log", "--data-dir", data.Path()}); },
        [] { return TimeToFirstFrame({Sibling("bare-window")}); });
}

} // namespace Bench
