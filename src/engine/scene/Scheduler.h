#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Component;

/// A routine that was started, and what it waits for.
struct Task : std::enable_shared_from_this<Task> {
    bool IsAlive() const { return !ended && !(self && self->destroyed); }

    /// Empty once the routine has ended and is off the stack.
    std::optional<Routine> routine;
    Ref<Component> host;
    /// The `this` of a routine that is a method.
    std::shared_ptr<Life> self;

    Wait wait;
    double deadline = 0;
    std::int64_t waitingSinceFrame = 0;
    std::int64_t waitingSincePass = 0;
    std::shared_ptr<Task> awaited;
    bool ownsAwaited = false;
    std::vector<std::weak_ptr<Task>> waiters;

    bool executing = false;
    bool ended = false;
};

/// Resumes the routines and makes the delayed calls of a run, each kind in the order started.
class Scheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    static Scheduler& Current();

    /// Runs the routine up to its first wait.
    std::shared_ptr<Task> Start(const Ref<Component>& host, Routine routine);
    static void Stop(Task& task);
    void StopAllOf(const Component& host);
    /// Stops every routine whose object has become inactive.
    void StopInactive();

    void CallLater(double seconds, Callback<> call);
    void CancelCallsOf(const Component& owner);

    void Run(Phase phase);

    // Each tells whether the wait is already over.
    bool BeginWait(Task& task, Wait wait) const;
    bool BeginNested(Task& task, Routine routine);
    bool BeginJoin(Task& task, const std::shared_ptr<Task>& other) const;

private:
    struct DelayedCall {
        double deadline = 0;
        std::int64_t frame = 0;
        Callback<> call;
    };

    std::shared_ptr<Task> Enlist(const Ref<Component>& host, Routine routine);
    bool IsDue(Task& task, Phase phase) const;
    static void Resume(Task& task);
    void MakeDueCalls();

    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<DelayedCall> calls;
    std::int64_t pass = 0;
};

} // namespace Engine
