#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Timer.h"

namespace Zandoro {

/// Takes over a callback whose time has come. It is called on a worker thread.
class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    virtual void OnTimeUp(Engine::Callback<> callback) = 0;
};

/// A timer that fires once, on a worker thread.
using TimeTask = Engine::Timer;

/// One callback that is waiting for its time. The caller must outlast it.
class TimeScheduler {
public:
    void Execute(Engine::Callback<> act, ITimeHandler& handler, std::int64_t seconds);
    /// Too late once the timer has fired.
    void Revoke() { task.Stop(); }

    const Engine::Callback<>& Action() const { return action; }
    bool IsWaiting() const { return task.IsRunning(); }

private:
    void RemoveTask() const { caller->OnTimeUp(action); }

    Engine::Callback<> action;
    ITimeHandler* caller = nullptr;
    TimeTask task{[this] { RemoveTask(); }};
};

} // namespace Zandoro
