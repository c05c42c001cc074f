/*
 * Splits pointer input between a camera and the object lying behind this surface. A press looks up
 * that object and stores it in objectBehind, and the release and click that follow are sent to the
 * same one, so OnPointerDown has to come first.
 */
#include "shell/camera/CameraDragSurface.h"

#include "engine/input/HitMap.h"
#include "engine/input/PointerSystem.h"
#include "shell/camera/CameraDrag.h"

namespace Kestrune::Cameras::Drag {

using namespace Engine;

template <class Handler>
void CameraDragSurface::PassOn(void (Handler::*method)(const PointerEvent&), PointerEvent event) const {
    // The event is taken by value, so its hit can be redirected without changing the caller's
    // copy.
    event.hit = objectBehind;
    TellHandlers<Handler>(NearestWith<Handler>(objectBehind.Get()), method, event);
}

void CameraDragSurface::OnPointerDown(const PointerEvent& event) {
    const List<Ref<Object>> hits = PointerSystem::HitsAt(event.position);
    // Picks the first hit outside the owner, as the surface would otherwise find itself.
    const auto behind = std::ranges::find_if(hits, [this](const Ref<Object>& hit) { return !hit->IsWithin(Owner()); });
    objectBehind = behind == hits.end() ? Ref<Object>{} : *behind;
    PassOn(&PointerDownHandler::OnPointerDown, event);
}

void CameraDragSurface::OnPointerUp(const PointerEvent& event) {
    PassOn(&PointerUpHandler::OnPointerUp, event);
}

void CameraDragSurface::OnPointerClick(const PointerEvent& event) {
    PassOn(&PointerClickHandler::OnPointerClick, event);
}

void CameraDragSurface::OnBeginDrag(const PointerEvent& event) {
    camera->BeginDrag();
    if (camera->Dragging()) {
        // What was pressed is let go, and will get no click.
        OnPointerUp(event);
        // Cleared only after the release, which still needs the object to find its handler.
        objectBehind = {};
    }
}

void CameraDragSurface::OnDrag(const PointerEvent& event) {
    camera->Drag(event.delta);
}

void CameraDragSurface::OnEndDrag(const PointerEvent& /*event*/) {
    camera->EndDrag();
}

} // namespace Kestrune::Cameras::Drag
