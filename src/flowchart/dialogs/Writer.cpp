/*
 * Runs one line at a time, from its first letter to the callback that reports its end. Writing
 * sets the label and begins the typing, each frame uncovers letters, and a tap, a frame or a stop
 * leads to the same finishing step.
 */
#include "flowchart/dialogs/Writer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace Flow {

void Writer::Describe(Engine::Type<Writer>& type) {
    type.Field("targetText", &Writer::targetText)
        .Field("writingSpeed", &Writer::writingSpeed)
        .Field("voiceOver", &Writer::voiceOver)
        .Field("onLetter", &Writer::onLetter)
        .State("writing", &Writer::writing)
        .State("waitingForInput", &Writer::IsWaitingForInput);
}

void Writer::Write(const Line& line, Engine::Callback<> onDone) {
    done = std::move(onDone);
    writing = true;
    waitForInput = line.waitForInput;
    stopVoiceover = line.stopVoiceover;
    waitForVO = line.waitForVO;
    tapsThrough = line.tapsThrough;

    // Counted before the text is replaced. Adding ` there` to a shown `Hello` keeps 5 letters, so
    // only the addition is typed.
    const int kept = line.clearPrevious ? 0 : targetText->LetterCount();
    targetText->SetText(line.clearPrevious ? line.text : targetText->Text() + line.text);
    stateChanged.Raise(WriterState::Start);
    Reveal(kept);
    if (voiceOver && line.voiceOverClip) {
        voiceOver->SetClip(line.voiceOverClip);
        voiceOver->Play();
    }
}

void Writer::Stop() {
    // Cleared before finishing, which would otherwise report the abandoned line as done.
    done = nullptr;
    if (writing) {
        ShowWholeText();
        stopVoiceover = true;
        Finish();
    }
}

void Writer::OnNextLineEvent() {
    if (IsWaitingForInput()) {
        Finish();
    } else if (writing) {
        // For a line that does not wait for input, a tap only completes the text; OnFrame ends it.
        ShowWholeText();
    }
}

void Writer::OnTapPassedOn() {
    if (writing) {
        ShowWholeText();
        Finish();
    }
}

void Writer::OnFrame() {
    if (!writing) {
        return;
    }
    if (typing.Advance(Engine::Time::Delta(), writingSpeed)) {
        onLetter.Raise();
    }
    if (!waitForInput && IsTextShown() && !IsVoiceAwaited()) {
        Finish();
    }
}

bool Writer::IsVoiceAwaited() const {
    return waitForVO && voiceOver && voiceOver->IsPlaying();
}

void Writer::Finish() {
    writing = false;
    if (stopVoiceover && voiceOver) {
        voiceOver->Stop();
    }
    stateChanged.Raise(WriterState::End);
    // Comes last because the callback may write the next line at once, and that line's state must
    // not be overwritten.
    done.Fire();
}

} // namespace Flow
