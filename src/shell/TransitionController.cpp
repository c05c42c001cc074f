/*
 * Runs a fade as a routine that moves fadeValue between 0 and 1 and copies it to the material's
 * threshold, from which the wipe is drawn. Input is blocked from the fade's first step until a
 * frame after its callback.
 */
#include "shell/TransitionController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Sprite.h"
#include "shell/TransitionMaterial.h"

namespace Zandoro {

using namespace Engine;

void TransitionController::Describe(Type<TransitionController>& type) {
    type.Field("fadeMaterial", &TransitionController::fadeMaterial)
        .Field("textureToStartWith", &TransitionController::textureToStartWith)
        .Field("pingPong", &TransitionController::pingPong)
        .State("fadeValue", &TransitionController::fadeValue)
        .State("blocksInput", &TransitionController::blocksInput)
        .Method("ForceTransition", &TransitionController::ForceTransition);
}

void TransitionController::OnCreated() {
    // Even a material that is already assigned goes through the setter, which brings its threshold
    // in line with fadeValue.
    SetFadeMaterial(fadeMaterial ? fadeMaterial : Assets::Load<TransitionMaterial>(TransitionMaterial::path));
    if (textureToStartWith) {
        fadeMaterial->tranTex = textureToStartWith;
    }
}

// A fade cut short never reaches its own last line, so input is given back here.
void TransitionController::OnDeactivated() {
    SetBlocksInput(false);
}

void TransitionController::SetFadeMaterial(const Ref<TransitionMaterial>& value) {
    fadeMaterial = value;
    SetFadeValue(fadeValue);
}

void TransitionController::FadeIn(float duration, Callback<> callback) {
    StartFade(true, duration, std::move(callback));
}

void TransitionController::FadeOut(float duration, Callback<> callback) {
    StartFade(false, duration, std::move(callback));
}

void TransitionController::StartFade(bool covers, float duration, Callback<> callback) {
    runningFade.Stop();
    runningFade = StartRoutine(Fade(covers, duration, std::move(callback)));
}

Routine TransitionController::Fade(bool covers, float duration, Callback<> callback) {
    co_await EndOfFrame();
    SetBlocksInput(true);
    if (!pingPong) {
        // Covering and clearing then both begin at the bottom left, so the wipe travels on in one
        // direction. With pingPong the flag stays as it is, and clearing retraces the way.
        fadeMaterial->negative = covers;
    }
    const float target = covers ? 1 : 0;
    // Skipped when the screen is already at the target; the event and callback still follow.
    for (float progress = 0; fadeValue != target;) {
        // A duration of 0.5 with frames of 0.1 seconds adds 0.2 a frame, so a fade-out shows 0.8,
        // then 0.6. A duration of 0 arrives in one step.
        progress += duration > 0 ? Time::Delta() / duration : 1;
        SetFadeValue(Lerp(1 - target, target, progress));
        co_await NextFrame();
    }
    (covers ? EndFadeIn : EndFadeOut).Raise();
    callback();
    // A fade that the callback starts ends this one here, so no tap slips in between the two.
    co_await NextFrame();
    SetBlocksInput(false);
}

void TransitionController::SetFadeValue(float value) {
    fadeValue = value;
    fadeMaterial->threshold = value;
}

void TransitionController::SetBlocksInput(bool blocks) {
    // Unblocking reaches the pointer system only if this controller was blocking, so it does not
    // undo a block set elsewhere.
    if (std::exchange(blocksInput, blocks) || blocks) {
        PointerSystem::SetEnabled(!blocks);
    }
}

} // namespace Zandoro
