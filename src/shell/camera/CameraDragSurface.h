/*
 * Declares a component that stays in the path of presses, clicks and drags and keeps, between
 * those calls, the camera it drives and the object it forwards to.
 */
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Kestrune::Cameras::Drag {

class CameraDrag;

/// Sits on the clear image by which the camera is dragged, and hands taps on to whatever lies behind it.
class CameraDragSurface final : public Engine::Component,
                                public Engine::PointerDownHandler,
                                public Engine::PointerUpHandler,
                                public Engine::PointerClickHandler,
                                public Engine::DragHandler {
public:
    void SetCamera(const Engine::Ref<CameraDrag>& value) { camera = value; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    // Handler is deduced from the method pointer, so one body serves press, release and click.
    template <class Handler>
    void PassOn(void (Handler::*method)(const Engine::PointerEvent&), Engine::PointerEvent event) const;

    // Has to be set through SetCamera before a drag starts, because the drag methods dereference
    // it directly.
    Engine::Ref<CameraDrag> camera;
    Engine::Ref<Engine::Object> objectBehind;
};

} // namespace Kestrune::Cameras::Drag
