/*
 * Makes the values that describe a wait, and links `co_await` in a routine to the scheduler. Each
 * await_transform passes on the waiting routine's task, which must be set before the body runs;
 * the answer becomes Pause::over, where true means going on without suspending.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace Engine {

Wait Seconds(double seconds) {
    return {.kind = Wait::Kind::Seconds, .seconds = seconds};
}

Wait RealSeconds(double seconds) {
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}

Wait NextFrame() {
    return Seconds(0);
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait FixedStep() {
    return {.kind = Wait::Kind::FixedStep};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    // A handle whose task is gone, or that never had one, locks to null and counts as not running.
    const auto running = task.lock();
    return running && running->IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) {
        Scheduler::Stop(*running);
    }
}

Routine::~Routine() {
    // Empty once the routine was moved from, so the frame is destroyed by one owner.
    if (frame) {
        frame.destroy();
    }
}

Routine::Pause Routine::Promise::await_transform(Wait wait) {
    return {Scheduler::Current().BeginWait(*task, std::move(wait))};
}

Routine::Pause Routine::Promise::await_transform(Routine routine) {
    return {Scheduler::Current().BeginNested(*task, std::move(routine))};
}

Routine::Pause Routine::Promise::await_transform(const RoutineHandle& handle) {
    return {Scheduler::Current().BeginJoin(*task, handle.task.lock())};
}

} // namespace Engine
