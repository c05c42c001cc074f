#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Where a balloon takes its taps. It stands apart from the balloon, so that it neither bobs nor hides with it.
class BalloonDropCollider final : public Engine::Component {
public:
    static void Describe(Engine::Type<BalloonDropCollider>& type);

    void ToggleCollider(bool on) const;

private:
    void OnStarted() override;

    Engine::Ref<Engine::Object> balloon;
    Engine::Vec2 iPadScale{1, 1};
    Engine::Vec2 longScale{1, 1};
};

} // namespace Zandoro
