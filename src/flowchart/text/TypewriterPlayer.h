#pragma once

#include "engine/scene/WiredEvent.h"
#include "flowchart/text/Typing.h"

namespace Flow {

/// Types out the label on its object when asked to. With a text animator beside it, each letter pops in.
class TypewriterPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<TypewriterPlayer>& type);

    /// Types the label's present text, from that letter on.
    void StartShowingText(int from = 0);
    /// Shows the rest at once.
    void SkipTypewriter();

    /// Raised when the whole text is shown, typed or skipped.
    Engine::Event<> onTextShowed;

private:
    void OnFrame() override;
    void Report();

    float lettersPerSecond = 32;
    Engine::WiredEvent<> onLetter;
    Typing typing;
};

} // namespace Flow
