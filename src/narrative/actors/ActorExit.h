#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::NarrativeEngine {

/// Sends an actor off the stage once nobody is talking any more, whether the dialogue ended or was cut short, so that
/// no flowchart has to.
class ActorExit final : public Engine::Component {
public:
    static void Describe(Engine::Type<ActorExit>& type);
    /// Before another dialogue starts: its lines may come sooner than the pause after which the last one's cast leaves.
    static void SendAllOff();

private:
    void OnActivated() override { silence = 0; }
    void OnFrame() override;
    void Leave() const;
    /// The exit clip ends with this.
    void Hide();

    float silence = 0;
};

} // namespace Kestrune::NarrativeEngine
