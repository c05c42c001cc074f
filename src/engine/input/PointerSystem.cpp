/*
 * Turns the frame's pointer actions into calls on handlers, one gesture at a time. A press builds
 * a gesture that finds its targets through a fresh hit map, moves may turn it into a drag, and a
 * release or cancel takes it out of the shared state and finishes it. Run reads the current
 * frame's actions, so Input::BeginFrame has to come first.
 */
#include "engine/input/PointerSystem.h"

#include "engine/core/RunLocal.h"
#include "engine/input/HitMap.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine::PointerSystem {
namespace {

/// From a press to its release. Who is to hear of it is settled at the press.
class Gesture {
public:
    // The hit map is a temporary that is gone before Begin calls any handler; only references to
    // the targets are kept.
    explicit Gesture(Vec2 point) : event{point, point, {}, HitMap().TopAt(point)} {
        Object* hit = event.hit.Get();
        downTarget = NearestWith<PointerDownHandler>(hit);
        upTarget = NearestWith<PointerUpHandler>(hit);
        clickTarget = NearestWith<PointerClickHandler>(hit);
        dragTarget = NearestWith<DragHandler>(hit);
    }

    void Begin() const {
        Pressed().Raise(event);
        TellHandlers(downTarget, &PointerDownHandler::OnPointerDown, event);
    }

    void Move(Vec2 point) {
        event.position = point;
        if (!dragging && dragTarget && glm::distance(point, event.pressPosition) > dragThreshold * Screen::Density()) {
            BeginDrag();
        }
        if (dragging) {
            // The first delta counts from the press, so no distance is lost to the threshold:
            // pressed at x 100 and dragged at 130, then 135, it gives 30, then 5.
            event.delta = point - std::exchange(lastDragged, point);
            TellHandlers(dragTarget, &DragHandler::OnDrag, event);
        }
    }

    void Release() {
        // Compared before any handler runs, since OnPointerUp could change what lies under the
        // pointer.
        if (clickTarget && clickTarget != NearestWith<PointerClickHandler>(HitMap().TopAt(event.position))) {
            clickTarget = {};
        }
        TellHandlers(upTarget, &PointerUpHandler::OnPointerUp, event);
        TellHandlers(clickTarget, &PointerClickHandler::OnPointerClick, event);
        if (dragging) {
            TellHandlers(dragTarget, &DragHandler::OnEndDrag, event);
        }
    }

    // With no click target left, Release still tells the up handler and ends a running drag.
    void Cancel() {
        clickTarget = {};
        Release();
    }

private:
    // Dragging a list by one of its buttons lets go of the button.
    void BeginDrag() {
        dragging = true;
        lastDragged = event.pressPosition;
        if (clickTarget != dragTarget) {
            clickTarget = {};
        }
        // Emptying the target here keeps Release from telling it a second time; an object that
        // also takes the drag hears of it only at the release.
        if (upTarget != dragTarget) {
            TellHandlers(std::exchange(upTarget, {}), &PointerUpHandler::OnPointerUp, event);
        }
        TellHandlers(dragTarget, &DragHandler::OnBeginDrag, event);
    }

    PointerEvent event;
    Ref<Object> downTarget;
    Ref<Object> upTarget;
    Ref<Object> clickTarget;
    Ref<Object> dragTarget;
    bool dragging = false;
    Vec2 lastDragged;
};

struct State {
    bool enabled = true;
    /// Set by switching off, and acted on outside any handler.
    bool interrupted = false;
    std::optional<Gesture> gesture;
    Event<const PointerEvent&> pressed;
};

RunLocal<State> state;

void End(void (Gesture::*how)()) {
    // The gesture leaves the state before its handlers run, so it cannot be ended twice from
    // within them.
    if (auto gesture = std::exchange(state->gesture, std::nullopt)) {
        (*gesture.*how)();
    }
}

void CancelIfInterrupted() {
    if (std::exchange(state->interrupted, false)) {
        End(&Gesture::Cancel);
    }
}

void TurnWheel(const Input::PointerAction& action) {
    const PointerEvent event{action.position, action.position, action.notches, HitMap().TopAt(action.position)};
    TellHandlers(NearestWith<WheelHandler>(event.hit.Get()), &WheelHandler::OnWheel, event);
}

void Perform(const Input::PointerAction& action) {
    using Kind = Input::PointerAction::Kind;
    switch (action.kind) {
    case Kind::Press:
        state->gesture.emplace(action.position).Begin();
        break;
    case Kind::Move:
        if (auto& gesture = state->gesture) {
            gesture->Move(action.position);
        }
        break;
    case Kind::Release:
        End(&Gesture::Release);
        break;
    case Kind::Cancel:
        End(&Gesture::Cancel);
        break;
    case Kind::Wheel:
        TurnWheel(action);
        break;
    }
}

} // namespace

bool IsEnabled() {
    return state->enabled;
}

void SetEnabled(bool enabled) {
    state->enabled = enabled;
    // Switching on again does not clear the flag, so a gesture from before a brief switch-off is
    // still cancelled.
    state->interrupted = state->interrupted || !enabled;
}

List<Ref<Object>> HitsAt(Vec2 point) {
    return HitMap().AllAt(point);
}

Event<const PointerEvent&>& Pressed() {
    return state->pressed;
}

void Run() {
    CancelIfInterrupted();
    for (const Input::PointerAction& action : Input::PointerActions()) {
        // Asked anew for each action, as a handler may switch the system off midway; the actions
        // after that are dropped.
        if (state->enabled) {
            Perform(action);
            CancelIfInterrupted();
        }
    }
}

} // namespace Engine::PointerSystem
