/*
 * Points a group of signals at one of two handlers: after Catch they only raise a flag that Came
 * reads, after EndAtOnce they end the process. The flag is never lowered, so a signal noted before
 * the switch still shows after it.
 */
#include "engine/desktop/QuitSignals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace Engine::QuitSignals {
namespace {

constexpr std::array quitting{SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM};

std::atomic<bool> came = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

void NoteQuit(int /*signal*/) {
    came = true;
}

void EndNow(int /*signal*/) {
    // Not exit, whose exit handlers and stream flushing must not run inside a signal handler.
    _exit(EXIT_FAILURE);
}

void Install(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    // Without this flag, a blocking read or write that the signal interrupts could fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void Catch() {
    for (const int signal : quitting) {
        Install(signal, NoteQuit);
    }
}

void EndAtOnce() {
    for (const int signal : quitting) {
        Install(signal, EndNow);
    }
}

bool Came() {
    return came;
}

} // namespace Engine::QuitSignals
