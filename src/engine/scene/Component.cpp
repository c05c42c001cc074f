/*
 * Turns a component's flags and the activity of its object into the created, activated and
 * deactivated callbacks, and hands routines and delayed calls to the current scheduler. Reconcile
 * compares the state wanted now with the one last announced, kept in `running`, so one call too
 * many does no harm.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {

std::string Component::Whereabouts() const {
    return owner ? fmt::format("{} ({})", owner->Path(), Described::Whereabouts()) : Described::Whereabouts();
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) {
        Reconcile();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !dying && owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || !owner->IsActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive object", Whereabouts());
        return {};
    }
    return RoutineHandle(Scheduler::Current().Start(this, std::move(routine)));
}

void Component::StopAllRoutines() const {
    Scheduler::Current().StopAllOf(*this);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    Scheduler::Current().CallLater(seconds, {this, std::move(call)});
}

void Component::CallLater(float seconds, std::string method) {
    // The name is looked up when the delay is over, so an unknown one is logged then and not here.
    CallLater(seconds, [this, method = std::move(method)] {
        if (!CallMethod(method)) {
            Log::Error("{}: no method {} to call", Whereabouts(), method);
        }
    });
}

void Component::CancelDelayedCalls() const {
    Scheduler::Current().CancelCallsOf(*this);
}

void Component::OnFrame() {
    wantsFrames = false;
    World::Current().frames.Remove(*this);
}

void Component::OnLateFrame() {
    wantsLateFrames = false;
    World::Current().lateFrames.Remove(*this);
}

void Component::OnFixedStep() {
    wantsFixedSteps = false;
    World::Current().fixedSteps.Remove(*this);
}

void Component::Reconcile() {
    if (!created && !dying && owner->IsActiveInHierarchy()) {
        // Set before the callback: if OnCreated calls SetEnabled, the nested Reconcile must not
        // create the component again.
        created = true;
        Call(&Component::OnCreated);
    }
    // Read after OnCreated, so a component that disables itself there is not activated.
    const bool wanted = created && IsActiveAndEnabled();
    if (std::exchange(running, wanted) == wanted) {
        return;
    }
    if (running) {
        // Enlisted before the callback: when OnActivated disables the component, the nested
        // Reconcile delists it, and nothing puts it back afterwards.
        World::Current().Enlist(*this);
        Call(&Component::OnActivated);
    } else {
        World::Current().Delist(*this);
        Call(&Component::OnDeactivated);
    }
}

void Component::Call(void (Component::*callback)()) {
    Guard(Lifeline().get(), [&] { (this->*callback)(); });
}

} // namespace Engine
