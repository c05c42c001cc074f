#pragma once

#include "engine/render/Renderer.h"

namespace Zandoro {

class TransitionMaterial;

/// Draws the wipe over the finished picture.
class CameraFade final : public Engine::Renderer {
public:
    static void Describe(Engine::Type<CameraFade>& type);

    /// Covers the screen slowly, and uncovers it again.
    void Fade();

    void Draw(const Engine::Painter& painter) override;
    bool IsOverlay() const override { return true; }
    bool IsDrawn() const override;

private:
    void OnCreated() override;

    Engine::Ref<TransitionMaterial> fadeMaterial;
};

} // namespace Zandoro
