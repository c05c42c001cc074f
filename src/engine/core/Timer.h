#pragma once

#include "engine/core/TimeSpan.h"

#include <functional>
#include <memory>

namespace Engine {

/// A one-shot timer on the device's clock. It runs on while the game is paused and expires on a worker thread, so its
/// callback must not touch the scene. Any thread may start and stop it. Declare it after everything that the callback
/// uses, so that it is destroyed first.
class Timer {
public:
    explicit Timer(std::function<void()> onExpired);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    /// Waits for a callback that is under way on another thread.
    ~Timer();

    /// Starts the countdown, afresh if it was running.
    void Start(TimeSpan delay);
    /// Never waits, so it is safe under a lock that the callback takes; a callback already under way goes on.
    void Stop();
    bool IsRunning() const;

private:
    struct State;

    std::shared_ptr<State> state;
};

} // namespace Engine
