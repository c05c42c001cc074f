#pragma once

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Reports the ends of the HUD curtain's clips to the flowchart command that drew it.
class BasicCurtain final : public Engine::Component {
public:
    static void Describe(Engine::Type<BasicCurtain>& type) {
        type.Method("FinishedEntering", &BasicCurtain::FinishedEntering)
            .Method("FinishedExiting", &BasicCurtain::FinishedExiting);
    }

    void FinishedEntering() const { OnEnterDone.Raise(); }
    void FinishedExiting() const { OnExitDone.Raise(); }

    Engine::Event<> OnEnterDone;
    Engine::Event<> OnExitDone;
};

} // namespace Zandoro
