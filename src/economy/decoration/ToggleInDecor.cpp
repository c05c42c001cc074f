/*
 * One handler serves both the way into decoration mode and the way out, told apart by the object's
 * present state and a flag. The subscription is dropped only on destruction, since a hidden object
 * must still hear the signal that restores it.
 */
#include "economy/decoration/ToggleInDecor.h"

#include "engine/scene/Object.h"
#include "shell/TransitionObject.h"

namespace Zandoro {

void ToggleInDecor::Describe(Engine::Type<ToggleInDecor>& type) {
    type.State("wasActive", &ToggleInDecor::wasActive);
}

void ToggleInDecor::OnStarted() {
    TransitionObject::OnDecorToggled().AddOnce(this, &ToggleInDecor::Toggle);
}

void ToggleInDecor::OnDestroyed() {
    TransitionObject::OnDecorToggled().Remove(this, &ToggleInDecor::Toggle);
}

void ToggleInDecor::Toggle() {
    if (Owner().IsActive()) {
        Owner().SetActive(false);
        wasActive = true;
    } else if (wasActive) {
        Owner().SetActive(true);
        wasActive = false;
    }
}

} // namespace Zandoro
