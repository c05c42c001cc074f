#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Holds the callbacks for a social network's app events. The game does not start that client.
class SocialAppEventsTracking final : public Engine::Component {
public:
    void OnClientInitialized() const { Engine::Log::Info("Social app events initialized"); }
    void OnGameShown(bool shown) const { Engine::Log::Info("Social app events: game {}", shown ? "shown" : "hidden"); }
};

} // namespace Zandoro
