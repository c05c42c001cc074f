#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Counts the launches under "TotalSessions", a frame after it starts, and reports the first, second, fourth and
/// eighth. It must start before the game manager, which takes a count of 2 for the first launch.
class AttributionSessionTracking final : public Engine::Component {
private:
    void OnStarted() override { StartRoutine(CountLaunch()); }
    Engine::Routine CountLaunch();
};

} // namespace Zandoro
