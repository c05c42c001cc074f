#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Object;

/// What the pointer did. Points are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// How far a drag has come since its last event; for the wheel, its notches.
    Vec2 delta;
    /// What the press landed on: the handler's object, or a descendant.
    Ref<Object> hit;

    /// The pointer in the object's own coordinates, whether that is on a canvas or in the world.
    Vec2 PointIn(const Object& object) const;
};

/// A component takes part in input by implementing some of the interfaces below. Each kind of event rises from what was
/// hit to the nearest object with an enabled handler for it, and goes to all such handlers of that object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

class PointerDownHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when the press ends, wherever the pointer is by then, or when an ancestor's drag takes it over.
class PointerUpHandler : public virtual PointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Told after a press and a release on the same object.
class PointerClickHandler : public virtual PointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told once the pressed pointer has moved further than a finger wobbles.
class DragHandler : public virtual PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A handler that may hand a tap on to what lies under it, as a speech box hands a tap beside it on to what a hint
/// points at. Tools that look for where a tap reaches an object ask it.
class TapPasser : public virtual PointerHandler {
public:
    /// Whether a press on that object, its own or a descendant, goes on to whatever takes taps under this handler's
    /// object.
    virtual bool PassesTapOn(const Object& hit) const = 0;
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace Engine
