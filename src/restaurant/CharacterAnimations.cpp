/*
 * Plays an animation state from a random point on the first animator found among the object's
 * children.
 */
#include "restaurant/CharacterAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void CharacterAnimations::Describe(Type<CharacterAnimations>& type) {
    type.Method("PlayAnimationAtRandomFrame", &CharacterAnimations::PlayAnimationAtRandomFrame);
}

void CharacterAnimations::PlayAnimationAtRandomFrame(const std::string& state, int layer) const {
    // The start is a fraction of the state's length; inactive children are searched too.
    Owner().FindInChildren<Animator>(Include::Inactive)->Play(state, layer, Random::Range(0.0F, 1.0F));
}

} // namespace Zandoro
