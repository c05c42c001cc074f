#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The flight of a dish to a balloon, along a curve that swings out to a random side.
class MoveOrderToBalloon final : public Engine::Component {
public:
    static void Describe(Engine::Type<MoveOrderToBalloon>& type);

    bool IsFlying() const { return isFlying; }
    Engine::Routine MoveToTargetPos(Engine::Vec2 start, Engine::Vec2 target, Engine::Callback<> onArrival);

private:
    /// The share of the way for each fixed step.
    float speed = 0.065F;

    bool isFlying = false;
};

} // namespace Zandoro
