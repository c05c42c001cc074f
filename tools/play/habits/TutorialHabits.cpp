#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "play/Session.h"
#include "play/habits/Habits.h"
#include "tutorial/steps/HandMaskUI.h"

namespace Play::Habits {

using namespace Engine;

bool ReadDialogue(Finger& finger) {
    return finger.Tap("@OrvikSayDialog") || finger.Tap("MenuDialog/Options/Normal(Clone)");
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
