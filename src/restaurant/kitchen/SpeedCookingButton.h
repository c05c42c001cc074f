#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The HUD's offer of instant idle cooking for a video.
class SpeedCookingButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpeedCookingButton>& type);

    const Engine::Ref<Engine::Object>& AdButton() const { return adButton; }

private:
    Engine::Ref<Engine::Object> adButton;
};

} // namespace Zandoro
