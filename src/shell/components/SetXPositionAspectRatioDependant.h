#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Puts its object so many percent of the way across the main camera's view when it is created.
class SetXPositionAspectRatioDependant final : public Engine::Component {
public:
    static void Describe(Engine::Type<SetXPositionAspectRatioDependant>& type);

    /// For a stage point: whether an actor takes the point's scale as it is.
    bool UseAbsoluteScale() const { return useAbsoluteScale; }

private:
    void OnCreated() override;

    int screenRange = 0;
    bool useAbsoluteScale = false;
};

} // namespace Zandoro
