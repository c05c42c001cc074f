/*
 * Drives the coroutines and delayed calls of a run. A routine goes at once to its first wait,
 * which is recorded in its Task; later passes, one per phase, test that wait and resume the
 * routine when it is over. A routine that finishes wakes those that wait for it directly, without
 * another pass. Ended tasks stay listed until a pass has gone through the list, since resumed code
 * can start or stop others meanwhile.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

RunLocal<Scheduler> current;

bool HasCome(double deadline, double now) {
    // Sixty sixtieths of a second must make a second, whatever the rounding.
    constexpr double tolerance = 1e-5;
    // With a deadline of 1.0, a clock at 0.999995 has come, while one at 0.9998 has not.
    return now >= deadline - tolerance;
}

} // namespace

Scheduler& Scheduler::Current() {
    return *current;
}

std::shared_ptr<Task> Scheduler::Start(const Ref<Component>& host, Routine routine) {
    auto task = Enlist(host, std::move(routine));
    Resume(*task);
    return task;
}

std::shared_ptr<Task> Scheduler::Enlist(const Ref<Component>& host, Routine routine) {
    auto task = std::make_shared<Task>();
    Routine::Promise& promise = routine.frame.promise();
    // A plain pointer, because the task owns the routine and with it the promise; a shared one
    // would keep both alive for good.
    promise.task = task.get();
    task->self = promise.self;
    task->host = host;
    task->routine = std::move(routine);
    tasks.push_back(task);
    return task;
}

void Scheduler::Stop(Task& task) {
    task.ended = true;
    // Only a nested routine ends with the one that awaits it. A routine that was merely joined
    // goes on.
    if (const auto awaited = std::exchange(task.awaited, {}); awaited && task.ownsAwaited) {
        Stop(*awaited);
    }
    // A coroutine must not be destroyed while it runs. If it stops itself, only the flag is set
    // here, and Resume stops it again once it is off the stack.
    if (!task.executing) {
        task.wait = {};
        task.routine.reset();
    }
}

void Scheduler::StopAllOf(const Component& host) {
    // By index here and below: ending or resuming a routine can start others.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (tasks[index]->host == &host) {
            Stop(*tasks[index]);
        }
    }
}

void Scheduler::StopInactive() {
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (Task& task = *tasks[index]; !task.ended && !task.host->Owner().IsActiveInHierarchy()) {
            Stop(task);
        }
    }
}

void Scheduler::CallLater(double seconds, Callback<> call) {
    calls.push_back({Time::Now() + seconds, Time::FrameCount(), std::move(call)});
}

void Scheduler::CancelCallsOf(const Component& owner) {
    for (DelayedCall& delayed : calls) {
        if (delayed.call.BelongsTo(&owner)) {
            // Emptied, not erased, so that a call that cancels others leaves the indices of
            // MakeDueCalls valid.
            delayed.call = {};
        }
    }
}

void Scheduler::Run(Phase phase) {
    ++pass;
    // The count is taken beforehand: routines started during the pass have already run to their
    // first wait and are left for the next one.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        Task& task = *tasks[index];
        if (!task.IsAlive()) {
            Stop(task);
        } else if (IsDue(task, phase)) {
            Resume(task);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
    if (phase == Phase::Frame) {
        MakeDueCalls();
    }
}

bool Scheduler::IsDue(Task& task, Phase phase) const {
    // A routine woken by another earlier in this pass may have begun a new wait before the loop
    // reaches it. That wait must last until a later pass.
    if (task.waitingSincePass == pass) {
        return false;
    }
    const bool laterFrame = phase == Phase::Frame && task.waitingSinceFrame < Time::FrameCount();
    switch (task.wait.kind) {
    case Wait::Kind::Seconds:
        return laterFrame && HasCome(task.deadline, Time::Now());
    case Wait::Kind::RealSeconds:
        return laterFrame && HasCome(task.deadline, Time::Real());
    case Wait::Kind::EndOfFrame:
        return phase == Phase::EndOfFrame;
    case Wait::Kind::FixedStep:
        return phase == Phase::FixedStep;
    case Wait::Kind::Routine:
        // Resume wakes the waiters of a routine that finishes; this catches one that was stopped
        // or whose object is gone.
        return phase == Phase::Frame && !task.awaited->IsAlive();
    case Wait::Kind::Condition:
        break;
    }
    if (!laterFrame) {
        return false;
    }
    std::optional<bool> holds;
    // Marks the condition as running, so that a Stop from inside it does not destroy the condition
    // under its own feet.
    task.executing = true;
    Guard(task.host->Lifeline().get(), [&] { holds = task.wait.condition(); });
    task.executing = false;
    // Still empty when the condition threw, which ends the routine.
    if (!holds || task.ended) {
        Stop(task);
    }
    return holds == true;
}

void Scheduler::Resume(Task& task) {
    if (!task.IsAlive()) {
        Stop(task);
        return;
    }
    const auto frame = task.routine->frame;
    task.awaited.reset();
    task.executing = true;
    frame.resume();
    task.executing = false;

    // Read before Stop, which destroys the frame that holds the exception.
    if (const auto& exception = frame.promise().exception) {
        ReportFault(task.self ? task.self->target : &*task.host, exception);
    }
    const bool finished = frame.done() && !task.ended;
    if (frame.done() || task.ended) {
        Stop(task);
    }
    if (finished) {
        for (const auto& weak : std::exchange(task.waiters, {})) {
            // The waiter may have moved on to another wait. One that is still executing is inside
            // BeginNested, whose result tells it to carry on.
            if (const auto waiter = weak.lock(); waiter && waiter->awaited.get() == &task && !waiter->executing) {
                Resume(*waiter);
            }
        }
    }
}

bool Scheduler::BeginWait(Task& task, Wait wait) const {
    if (task.IsAlive() && wait.kind == Wait::Kind::Condition && wait.condition()) {
        return true;
    }
    task.deadline = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now());
    // Even a wait of 0 seconds begun in frame 10 is over in frame 11 at the earliest.
    task.waitingSinceFrame = Time::FrameCount();
    task.waitingSincePass = pass;
    task.wait = std::move(wait);
    return false;
}

bool Scheduler::BeginNested(Task& task, Routine routine) {
    if (!task.IsAlive()) {
        return false;
    }
    const auto nested = Enlist(task.host, std::move(routine));
    BeginJoin(task, nested);
    // Set after BeginJoin, which clears it, and before Resume, so that stopping the outer routine
    // during the first stretch stops the nested one too.
    task.ownsAwaited = true;
    Resume(*nested);
    return task.IsAlive() && nested->ended;
}

bool Scheduler::BeginJoin(Task& task, const std::shared_ptr<Task>& other) const {
    if (!task.IsAlive() || !other || !other->IsAlive()) {
        return task.IsAlive();
    }
    task.awaited = other;
    task.ownsAwaited = false;
    other->waiters.push_back(task.weak_from_this());
    return BeginWait(task, {.kind = Wait::Kind::Routine});
}

void Scheduler::MakeDueCalls() {
    for (std::size_t index = 0, count = calls.size(); index < count; ++index) {
        if (calls[index].frame < Time::FrameCount() && HasCome(calls[index].deadline, Time::Now())) {
            calls[index].call.Fire();
        }
    }
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

} // namespace Engine
