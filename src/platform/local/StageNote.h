#pragma once

#include "engine/scene/Component.h"

namespace Platform {

/// A local service's word on screen, which goes by itself after a while.
class StageNote final : public Engine::Component {
public:
    static void Describe(Engine::Type<StageNote>& type);

private:
    void OnFrame() override;

    float seconds = 3;
    float shown = 0;
};

} // namespace Platform
