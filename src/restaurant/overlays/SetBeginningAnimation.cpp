/*
 * Sets the configured trigger anew at every activation, not just the first; an animator has to be
 * present on the object or below it.
 */
#include "restaurant/overlays/SetBeginningAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void SetBeginningAnimation::Describe(Type<SetBeginningAnimation>& type) {
    type.Field("triggerName", &SetBeginningAnimation::triggerName, AnimatorController::parameterName);
}

void SetBeginningAnimation::OnActivated() {
    Owner().FindInChildren<Animator>()->SetTrigger(triggerName);
}

} // namespace Zandoro
