#pragma once

#include "engine/core/Fault.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Object.h"

namespace Engine {

class Camera;
class Canvas;

/// Everything that takes taps at this moment, as it lies on the screen, from front to back in the order of drawing.
/// It keeps plain pointers: ask it, and drop it before any game code runs.
class HitMap {
public:
    /// One graphic or collider, as one camera shows it.
    struct Surface {
        Object* object = nullptr;
        /// Around the part of it that is on the screen and not clipped away.
        Rect bounds;
        Affine fromScreen;
        std::function<bool(Vec2)> coversLocal;

        bool Covers(Vec2 point) const { return bounds.Contains(point) && coversLocal(fromScreen * point); }
    };

    HitMap();

    const std::vector<Surface>& Surfaces() const { return surfaces; }
    /// Null where a tap hits nothing.
    Object* TopAt(Vec2 point) const;
    List<Ref<Object>> AllAt(Vec2 point) const;

private:
    /// What that camera shows, or with none the overlays, in front of all that was added before.
    void AddView(const Camera* camera);
    void AddCanvas(const Canvas& canvas, const Affine& view);
    void Add(Object& object, const Affine& view, const Rect& bounds, std::function<bool(Vec2)> coversLocal);

    std::vector<Surface> surfaces;
};

/// The object or its nearest ancestor that has an enabled handler of one of these kinds; null if there is none.
template <class... Handlers>
Object* NearestWith(Object* object) {
    const auto handles = [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && (dynamic_cast<const Handlers*>(component.get()) || ...);
    };
    while (object && std::ranges::none_of(object->Components(), handles)) {
        object = object->ParentPointer();
    }
    return object;
}

/// Calls the object's enabled handlers of one kind, if there is an object.
template <class Handler>
void TellHandlers(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) {
        return;
    }
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsActiveAndEnabled()) {
            Guard(component->Lifeline().get(), [&] { (handler->*method)(event); });
        }
    }
}

} // namespace Engine
