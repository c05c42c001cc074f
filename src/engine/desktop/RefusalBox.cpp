#include "engine/desktop/RefusalBox.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/desktop/XDisplay.h"

#include <SDL.h>
#include <fmt/core.h>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Engine::RefusalBox {
namespace {

/// A box taller than the screen could not be closed; the rest of a long report is left to a file.
constexpr std::size_t mostLines = 24;
constexpr std::string_view reportName = "refusal.txt";

/// Where the whole report went, so that the box can point there: a game started from the desktop has no standard error
/// to read. Only standard error when the file cannot be written.
std::string KeepWhole(std::string_view text) {
    try {
        const std::filesystem::path report = Files::UserCacheFolder() / reportName;
        if (Files::Replace(report, std::string(text) + "\n")) {
            return "in " + report.string();
        }
    } catch (const std::runtime_error& noHome) {
        Log::Error("The whole report cannot be kept: {}", noHome.what());
    }
    return "on standard error";
}

std::string Fitted(std::string_view text) {
    std::vector<std::string> lines = Text::Split(text, '\n');
    if (lines.size() > mostLines) {
        const std::size_t left = lines.size() - mostLines + 1;
        lines.resize(mostLines - 1);
        lines.push_back(fmt::format("… and {} more lines {}.", left, KeepWhole(text)));
    }
    return Text::Join(lines, "\n");
}

/// The game that shows the box.
pid_t game = 0;

/// The box may be drawn by a process of its own, forked for it: that one must go with the game, or the box would stay
/// on the screen after a signal has ended the game.
void EndWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the line above.
    if (getppid() != game) {
        _exit(EXIT_FAILURE);
    }
}

} // namespace

void Show(std::string_view title, std::string_view text) {
    const bool printed = [] {
        const char* print = std::getenv(printSwitch);
        return print && std::string_view(print) == "print";
    }();
    // A box on a display whose connection was lost would wait for it for ever; standard error says it.
    if (!printed && XDisplay::IsLost()) {
        return;
    }
    const std::string fitted = Fitted(text);
    if (printed) {
        for (const std::string& line : Text::Split(fitted, '\n')) {
            std::fputs(fmt::format("message box: {}\n", line).c_str(), stderr);
        }
        return;
    }
    // The box holds the game until it is closed, and the game has nothing left to save: a signal that asks it to end,
    // as at a logout, ends it there, and one that came before leaves no box to wait for.
    QuitSignals::EndAtOnce();
    if (QuitSignals::Came()) {
        return;
    }
    game = getpid();
    pthread_atfork(nullptr, nullptr, EndWithParent);
    // A desktop without a display, or without a way to show the box, leaves standard error to say it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), fitted.c_str(), nullptr);
}

} // namespace Engine::RefusalBox
