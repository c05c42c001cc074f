#pragma once

#include "narrative/data/NActivityData.h"

namespace Kestrune::NarrativeEngine {

/// A character as it appears on the stage while it speaks.
class NActorActivityData : public NActivityData {
public:
    NRequiredActivityInfo RequiredSubclassInfo() const override;
    Engine::Ref<NActorActivityController> ActorActivityController() const;
};

} // namespace Kestrune::NarrativeEngine
