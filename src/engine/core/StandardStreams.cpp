#include "engine/core/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace Engine {

void OpenMissingStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // open(2) gives the lowest free number, which is this one: the smaller ones are open by now.
            const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (opened != stream && opened >= 0) {
                dup2(opened, stream);
                close(opened);
            }
        }
    }
}

namespace {

/// A handler rather than ignoring it, since an ignored signal stays ignored in the programs that the game starts.
void PassOver(int /*signal*/) {}

} // namespace

void PassOverRefusedWrites() {
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        struct sigaction action{};
        action.sa_handler = PassOver;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

} // namespace Engine
