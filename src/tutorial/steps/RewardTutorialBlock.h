#pragma once

#include "engine/core/Type.h"
#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// A step around a reward, which acts only through what the scene wires to it.
class RewardTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<RewardTutorialBlock>& type) { type.Base<TutorialBlockBase>(); }
};

} // namespace Zandoro
