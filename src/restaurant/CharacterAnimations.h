#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Starts a character's animations at a random point of their cycle, so that a crowd does not move in step.
class CharacterAnimations final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterAnimations>& type);

    void PlayAnimationAtRandomFrame(const std::string& state, int layer = 0) const;
};

} // namespace Zandoro
