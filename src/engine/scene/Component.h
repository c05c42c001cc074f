#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Object;

/// One behaviour of an object. The engine calls it back at the moments of its life; an exception that leaves a callback
/// is logged as a fault and ends that call alone.
class Component : public Described {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that it is part of; not yet there in a constructor.
    Object& Owner() const { return *owner; }
    std::string Whereabouts() const override;

    /// A disabled component is created and keeps its routines, but gets no start, frames or taps.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Components that start in the same frame do so by rising order, then in the order they were activated.
    void SetStartOrder(int order) { startOrder = order; }

    /// Runs the routine up to its first wait. It ends for good when this component's object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() const;

    /// Calls back after so much game time, even if the object is inactive by then.
    void CallLater(float seconds, std::function<void()> call);
    /// The same for a described method, by name.
    void CallLater(float seconds, std::string method);
    void CancelDelayedCalls() const;

protected:
    /// Once, when its object is first active.
    virtual void OnCreated() {}
    /// Each time it becomes active and enabled.
    virtual void OnActivated() {}
    /// Once, before its first frame, after everything that was loaded with it was created.
    virtual void OnStarted() {}
    virtual void OnDeactivated() {}
    /// At the end of the frame in which it was destroyed, if it was ever created. Not when the run ends.
    virtual void OnDestroyed() {}

    /// Before its object is copied: the moment to take back what must not pass for authored data.
    virtual void OnBeforeCopy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Copying;
    friend class Object;
    friend class World;

    // Override these like the others. They are private because the ones here strike the component off the list of
    // those that are called, which is why it costs nothing to leave them alone.
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnFixedStep();

    /// Makes whichever of the created, activated and deactivated callbacks its state now asks for.
    void Reconcile();
    void Call(void (Component::*callback)());

    Object* owner = nullptr;
    int startOrder = 0;
    bool enabled = true;
    bool dying = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool wantsFrames = true;
    bool wantsLateFrames = true;
    bool wantsFixedSteps = true;
};

} // namespace Engine
