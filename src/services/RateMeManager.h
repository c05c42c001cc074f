#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Decides when to ask the player for a rating.
class RateMeManager : public Engine::Component {
public:
    void AskForNextReview() {}
};

} // namespace Zandoro
