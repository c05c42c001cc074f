#include "engine/core/Inherited.h"

#include <csignal>

namespace Engine::Inherited {
void TakeBackSignals() {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(SIGCHLD, SIG_DFL);
}

} // namespace Engine::Inherited
