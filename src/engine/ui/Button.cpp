/*
 * Raises the button's event for a click, but only once the control base has accepted that click.
 */
#include "engine/ui/Button.h"

#include "engine/core/Type.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptClick()) {
        onClick.Raise();
    }
}

} // namespace Engine
