#pragma once

#include "engine/scene/Component.h"

namespace Flow {
class Flowchart;
}

namespace Kestrune::Storyflow {

/// Refuses the back key while a flowchart has an executing block. It sits on the flowchart's object, so it lets go
/// however the dialogue ends.
class BackKeyGuard final : public Engine::Component {
public:
    /// Call it after executing the block; a dialogue that is over by then locks nothing. With a `holder`, the
    /// lock also ends when that is deactivated or destroyed.
    static void HoldFor(Flow::Flowchart& flowchart, const Engine::Ref<Engine::Component>& holder = {});

private:
    void OnFrame() override;
    void OnDeactivated() override { Release(); }
    void Release();

    /// Empty while the key is free.
    Engine::Ref<Flow::Flowchart> watched;
    Engine::Ref<Engine::Component> holder;
};

} // namespace Kestrune::Storyflow
