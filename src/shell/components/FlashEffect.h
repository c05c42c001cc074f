#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Zandoro {

/// The white flash of a photo being taken: a full-screen image, shown for two frames.
class FlashEffect final : public Engine::Component {
public:
    static void Describe(Engine::Type<FlashEffect>& type);
    /// The last one to have started.
    static Engine::Ref<FlashEffect> Instance();

    void MakeFlash() { StartRoutine(MakeFlashCo()); }
    Engine::Routine MakeFlashCo();

private:
    void OnStarted() override;

    Engine::Ref<Engine::Image> spriteIMG;
};

} // namespace Zandoro
