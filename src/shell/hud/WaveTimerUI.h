#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// The sign that counts down to the next wave. It stays out of sight until the tutorial is finished.
class WaveTimerUI final : public Engine::Component {
public:
    /// The sign, its caption and its label.
    using TimerHandler = Engine::Event<const Engine::Ref<Engine::Object>&, const Engine::Ref<Engine::Object>&,
                                       const Engine::Ref<Engine::Label>&>;

    static void Describe(Engine::Type<WaveTimerUI>& type);
    static TimerHandler& OnTimerReady();

private:
    void OnCreated() override;
    void OnStarted() override;

    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::Object> adText;
};

} // namespace Zandoro
