/*
 * Covers and reveals the stage through the game's transition controller, or runs the caller's next
 * step at once where there is none.
 */
#include "narrative/SceneFade.h"

#include "framework/Orvik.h"
#include "shell/TransitionController.h"

namespace Kestrune::NarrativeEngine::SceneFade {

void Cover(float seconds, Engine::Callback<> covered) {
    if (const auto transitions = Zandoro::Orvik::Transitions()) {
        transitions->FadeIn(seconds, std::move(covered));
    } else {
        // This runs before Cover returns; without it, whatever waits for the cover would never go
        // on.
        covered.Fire();
    }
}

void Uncover() {
    constexpr float seconds = 0.5F;
    if (const auto transitions = Zandoro::Orvik::Transitions()) {
        transitions->FadeOut(seconds, {});
    }
}

} // namespace Kestrune::NarrativeEngine::SceneFade
