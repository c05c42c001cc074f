#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The first wave, the cooking lesson and collecting its coins depend on customers that are not saved. A game that
/// stopped between them goes back to the first wave.
class TutorialBlocksPatch final : public Engine::Component {
public:
    /// The registry does this at its first use in a run, before any step is in the scene: a step component decides at
    /// its creation whether it is still needed.
    static void Rewind();

private:
    void OnStarted() override { Rewind(); }
};

} // namespace Zandoro
