#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The curtain behind which the restaurant goes into and out of decoration mode. Its clips call it at their ends.
class TransitionObject final : public Engine::Component {
public:
    static void Describe(Engine::Type<TransitionObject>& type);
    /// Raised behind the closed curtain, once its objects are toggled.
    static Engine::Event<>& OnDecorToggled();

    void OnEnterEnd() const;
    void OnExitEnd() const;

private:
    Engine::List<Engine::Ref<Engine::Object>> objectsToToggle;
};

} // namespace Zandoro
