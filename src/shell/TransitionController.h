#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Zandoro {

class TransitionMaterial;

/// Runs the wipe that covers the screen while the scene changes, and takes no taps meanwhile. The screen stays covered
/// until a fade-out. A new fade replaces the running one, which then never calls back.
class TransitionController final : public Engine::Component {
public:
    static void Describe(Engine::Type<TransitionController>& type);

    /// Covers the screen in so many game seconds.
    void FadeIn(float duration, Engine::Callback<> callback = {});
    void FadeOut(float duration, Engine::Callback<> callback = {});
    /// Covers it at once, and tells nobody.
    void ForceTransition() { SetFadeValue(1); }

    /// Holds the wipe's pictures, border and colour, which may be changed at any time.
    const Engine::Ref<TransitionMaterial>& FadeMaterial() const { return fadeMaterial; }
    void SetFadeMaterial(const Engine::Ref<TransitionMaterial>& value);

    Engine::Event<> EndFadeIn;
    Engine::Event<> EndFadeOut;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void StartFade(bool covers, float duration, Engine::Callback<> callback);
    Engine::Routine Fade(bool covers, float duration, Engine::Callback<> callback);
    void SetFadeValue(float value);
    void SetBlocksInput(bool blocks);

    Engine::Ref<TransitionMaterial> fadeMaterial;
    Engine::Ref<Engine::Sprite> textureToStartWith;
    /// Whether the wipe goes back the way it came, rather than on across the screen.
    bool pingPong = false;
    float fadeValue = 0;
    bool blocksInput = false;
    Engine::RoutineHandle runningFade;
};

} // namespace Zandoro
