#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/input/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "flowchart/dialogs/Writer.h"
#include "play/Session.h"
#include "play/Target.h"
#include "play/habits/Habits.h"
#include "tutorial/steps/HandMaskUI.h"

namespace Play::Habits {

using namespace Engine;

namespace {

/// A line that is done and waits for no tap, such as one that asks for a tap elsewhere, is not read by tapping it.
bool WantsReading(const Object& dialog) {
    const auto say = dialog.Get<Kestrune::Storyflow::OrvikSayDialog>();
    return say && say->IsWriting() && Probe::AimAt(dialog).point.has_value();
}

} // namespace

bool IsTalking() {
    const auto isShown = [](const Ref<Object>& match) { return Probe::AimAt(*match).point.has_value(); };
    return std::ranges::any_of(Target("@OrvikSayDialog").Matches(),
                               [](const auto& match) { return WantsReading(*match); }) ||
           std::ranges::any_of(Target("@MenuDialogButton").Matches(), isShown);
}

bool ReadDialogue(Finger& finger) {
    const List<Ref<Object>> lines = Target("@OrvikSayDialog").Matches();
    const auto line = std::ranges::find_if(lines, [](const auto& match) { return WantsReading(*match); });
    if (line == lines.end()) {
        return false;
    }
    if (finger.pace.reads) {
        // A reader lets the letters come, reads them, and only then taps on.
        const Flow::Writer& writer = (*line)->Get<Kestrune::Storyflow::OrvikSayDialog>()->GetWriter();
        if (!writer.IsWaitingForInput()) {
            return true;
        }
        finger.session.Wait(finger.pace.SecondsToRead(writer.TextLabel().PlainText()));
    }
    return finger.Tap("@OrvikSayDialog");
}

bool AnswerMenu(Finger& finger) {
    List<Ref<Object>> options = Target("@MenuDialogButton").Matches();
    std::erase_if(options, [](const Ref<Object>& option) { return !Probe::AimAt(*option).point; });
    if (finger.pace.reads && !options.empty()) {
        // A reader weighs every answer before taking one.
        std::string all;
        for (const Ref<Object>& option : options) {
            if (const Ref<Label> label = option->FindInChildren<Label>()) {
                all += label->PlainText();
            }
        }
        finger.session.Wait(finger.pace.SecondsToRead(all));
    }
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
