#pragma once

#include <chrono>

namespace Engine {

/// A thread held up by another's work that it cannot go on without: a frame waiting for the art that it shows from the
/// painting threads, or a screen for the template that a worker is still parsing. The thread's own processor time
/// leaves such a wait out, though a player waits through it all the same, so each is counted here for the thread.
class Waiting {
public:
    /// Counts the time from now to its end as the calling thread's waiting.
    Waiting() : start(std::chrono::steady_clock::now()) {}
    ~Waiting() { total += std::chrono::steady_clock::now() - start; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    /// What the calling thread has waited, in all, since it began.
    static std::chrono::steady_clock::duration Total() { return total; }

private:
    static thread_local std::chrono::steady_clock::duration total;

    std::chrono::steady_clock::time_point start;
};

} // namespace Engine
