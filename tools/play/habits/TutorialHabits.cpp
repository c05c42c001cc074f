#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/input/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "play/Session.h"
#include "play/Target.h"
#include "play/habits/Habits.h"
#include "tutorial/steps/HandMaskUI.h"

namespace Play::Habits {

using namespace Engine;

bool IsTalking() {
    const auto isShown = [](const Ref<Object>& match) { return Probe::AimAt(*match).point.has_value(); };
    return std::ranges::any_of(Target("@OrvikSayDialog").Matches(), isShown) ||
           std::ranges::any_of(Target("@MenuDialogButton").Matches(), isShown);
}

bool ReadDialogue(Finger& finger) {
    return finger.Tap("@OrvikSayDialog");
}

bool AnswerMenu(Finger& finger) {
    return finger.Tap("@MenuDialogButton");
}

bool FollowHintHands(Finger& finger) {
    for (const Ref<Zandoro::HandMaskUI>& hand : Scenes::FindAll<Zandoro::HandMaskUI>()) {
        // A hand's picture taps at its own origin, which is what it points at.
        const Object& picture = *hand->Owner().Child(0);
        if (picture.IsActiveInHierarchy()) {
            finger.session.Tap(Canvas::SpaceToScreen(picture) * picture.Position());
            return true;
        }
    }
    return false;
}

} // namespace Play::Habits
