#pragma once

#include "engine/core/Type.h"
#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// A later decoration step, which acts only through what the scene wires to it.
class SecondDecorationTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<SecondDecorationTutorialBlock>& type) { type.Base<TutorialBlockBase>(); }
};

} // namespace Zandoro
