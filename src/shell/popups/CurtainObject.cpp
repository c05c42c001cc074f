/*
 * Plays the curtain's states by name on an animator that is looked up at first use. A timed run is
 * a routine that plays "Enter", waits, then plays "Exit".
 */
#include "shell/popups/CurtainObject.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void CurtainObject::Describe(Type<CurtainObject>& type) {
    type.Base<NavigationItem>()
        .Field("curtainAnimation", &CurtainObject::curtainAnimation)
        .Method("RunAnimation", &CurtainObject::RunAnimation)
        .Method("EnterExitOnTime", &CurtainObject::EnterExitOnTime)
        .Method("AnimationEnded", &CurtainObject::AnimationEnded);
}

const Ref<Animator>& CurtainObject::CurtainAnimator() {
    if (!curtainAnimation) {
        curtainAnimation = Owner().FindInChildren<Animator>();
    }
    return curtainAnimation;
}

void CurtainObject::RunAnimation(const std::string& stateName) {
    // This call also fills curtainAnimation, which the next line relies on.
    if (CurtainAnimator()) {
        curtainAnimation->Play(stateName);
    }
}

Routine CurtainObject::EnterThenExit(float seconds) {
    RunAnimation("Enter");
    // The wait counts from the start of "Enter": with 3, "Exit" begins three seconds after it, not
    // after its end.
    co_await Seconds(seconds);
    RunAnimation("Exit");
}

} // namespace Zandoro
