#pragma once

#include "engine/scene/WiredEvent.h"
#include "flowchart/dialogs/Line.h"
#include "flowchart/text/Typing.h"

namespace Engine {
class AudioSource;
}

namespace Flow {

enum class WriterState { Start, End };

/// Writes a say dialog's line into its label. The first tap completes the text, and the second ends the line.
class Writer : public Engine::Component {
public:
    static void Describe(Engine::Type<Writer>& type);

    /// Takes the place of any line that it is writing, whose `onDone` is then never called.
    void Write(const Line& line, Engine::Callback<> onDone);
    /// Abandons the line, whose `onDone` is never called.
    void Stop();
    /// Until the line has ended, which may be long after its last letter.
    bool IsWriting() const { return writing; }
    bool IsWaitingForInput() const { return writing && waitForInput && IsTextShown(); }
    /// Whether a tap beside the box goes on to what lies under it; see `Line::tapsThrough`.
    bool TapsThrough() const { return writing && tapsThrough; }

    /// The player's tap.
    void OnNextLineEvent();
    /// A tap that went on to what lies under the box: the line ends at once, as two taps would end it.
    void OnTapPassedOn();
    virtual void ShowWholeText() { typing.Finish(); }

    Engine::Label& TextLabel() const { return *targetText; }

    Engine::Event<WriterState> stateChanged;

protected:
    /// Begins to uncover the label's text, from that letter on.
    virtual void Reveal(int from) { typing.Begin(*targetText, from); }
    virtual bool IsTextShown() const { return typing.IsDone(); }

private:
    void OnFrame() override;
    bool IsVoiceAwaited() const;
    void Finish();

    Engine::Ref<Engine::Label> targetText;
    /// Letters a second; at 0 the text appears at once.
    float writingSpeed = 50;
    Engine::Ref<Engine::AudioSource> voiceOver;
    Engine::WiredEvent<> onLetter;

    Typing typing;
    Engine::Callback<> done;
    bool writing = false;
    bool waitForInput = false;
    bool stopVoiceover = false;
    bool waitForVO = false;
    bool tapsThrough = false;
};

} // namespace Flow
