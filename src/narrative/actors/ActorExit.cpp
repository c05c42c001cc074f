/*
 * Counts the time without a say or menu dialog on each frame and, once that exceeds the pause,
 * plays the actor's exit state, whose clip ends by deactivating the object. Until then the room's
 * figures of the same character stay hidden.
 */
#include "narrative/actors/ActorExit.h"

#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "narrative/actors/NActorActivityController.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void ActorExit::Describe(Type<ActorExit>& type) {
    type.Method("Hide", &ActorExit::Hide);
}

void ActorExit::OnFrame() {
    // Long enough to bridge the gap between one dialog and the next.
    constexpr float longestPause = 0.2F;
    const bool talking = Scenes::Find<Storyflow::OrvikSayDialog>() || Scenes::Find<Storyflow::OrvikMenuDialog>();
    // A dialog resets the count, so two gaps of 0.15 seconds around a line do not add up to an
    // exit.
    silence = talking ? 0 : silence + Time::Delta();
    const Ref<NActorActivityController> actor = Owner().Get<NActorActivityController>();
    if (silence > longestPause) {
        Leave();
        actor->ShowFiguresInRoom();
    } else {
        // Repeating this on each frame also catches figures that appeared after the actor did.
        actor->HideFiguresInRoom();
    }
}

void ActorExit::SendAllOff() {
    for (const Ref<ActorExit>& actor : Scenes::FindAll<ActorExit>()) {
        actor->Leave();
    }
}

void ActorExit::Leave() const {
    Owner().Get<NActorActivityController>()->DoFadeAnimation(NActorActivityController::exitState);
}

void ActorExit::Hide() {
    Owner().SetActive(false);
}

} // namespace Kestrune::NarrativeEngine
