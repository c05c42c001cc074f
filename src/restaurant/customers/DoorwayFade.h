#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Fades the sprites below it as they pass through the doorway in the back wall, so that nobody pops in or out.
class DoorwayFade final : public Engine::Component {
public:
    static void Describe(Engine::Type<DoorwayFade>& type);

private:
    void OnActivated() override { alpha = -1; }
    void OnLateFrame() override;

    // Heights of the feet, in the world.
    float shownBelow = 0.2F;
    float hiddenAbove = 0.45F;
    /// The last one applied; negative for none.
    float alpha = -1;
};

} // namespace Zandoro
