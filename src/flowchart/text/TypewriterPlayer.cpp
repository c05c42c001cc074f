/*
 * Moves one Typing along each frame over the label beside it and passes its progress on to the
 * text animator, if there is one. Starting, skipping and each frame of typing all end in Report,
 * so the animator and the finish event follow the same state.
 */
#include "flowchart/text/TypewriterPlayer.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "flowchart/text/TextAnimator.h"

namespace Flow {

void TypewriterPlayer::Describe(Engine::Type<TypewriterPlayer>& type) {
    type.Field("lettersPerSecond", &TypewriterPlayer::lettersPerSecond).Field("onLetter", &TypewriterPlayer::onLetter);
}

void TypewriterPlayer::StartShowingText(int from) {
    typing.Begin(*Owner().Get<Engine::Label>(), from);
    Report();
}

void TypewriterPlayer::SkipTypewriter() {
    if (!typing.IsDone()) {
        typing.Finish();
        Report();
    }
}

void TypewriterPlayer::OnFrame() {
    if (typing.IsDone()) {
        return;
    }
    if (typing.Advance(Engine::Time::Delta(), lettersPerSecond)) {
        onLetter.Raise();
    }
    Report();
}

// The animator is told before the event goes out, so a listener that starts another text does not
// have its new progress overwritten.
void TypewriterPlayer::Report() {
    if (const auto animator = Owner().Get<TextAnimator>()) {
        animator->SetTypedUpTo(typing.IsDone() ? std::nullopt : std::optional(typing.Progress()));
    }
    if (typing.IsDone()) {
        onTextShowed.Raise();
    }
}

} // namespace Flow
