#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Starts the taster's talk a moment after the scene begins.
class TasterTutorial final : public Engine::Component {
public:
    static void Describe(Engine::Type<TasterTutorial>& type);

private:
    void OnStarted() override { StartRoutine(TalkAfterDelay()); }
    Engine::Routine TalkAfterDelay();

    float delay = 0;
};

} // namespace Zandoro
