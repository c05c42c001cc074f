/*
 * Remembers where the object stands when it is created, switches its collider off while a drag
 * lasts, and restores both the place and the collider when it ends.
 */
#include "restaurant/kitchen/DragOrder.h"

#include "engine/input/Collider.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void DragOrder::Describe(Type<DragOrder>& /*type*/) {}

void DragOrder::OnCreated() {
    defaultPos = Owner().LocalPosition();
}

void DragOrder::OnBeginDrag(const PointerEvent& /*event*/) {
    Owner().Get<Collider>()->SetEnabled(false);
}

void DragOrder::OnEndDrag(const PointerEvent& /*event*/) {
    Owner().SetLocalPosition(defaultPos);
    Owner().Get<Collider>()->SetEnabled(true);
}

} // namespace Zandoro
