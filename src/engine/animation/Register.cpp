/*
 * Registers the animator types, then adds the controller's kinds of names.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"

namespace Engine {

void RegisterAnimationTypes() {
    Register<Animator, AnimatorController>();
    AnimatorController::AddNameKinds();
}

} // namespace Engine
