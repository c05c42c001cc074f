#pragma once

#include "engine/core/Type.h"
#include "flowchart/text/TypewriterPlayer.h"

namespace Kestrune::Storyflow {

/// The typewriter of a dialogue box. It counts as typing from a line's start until the line has ended, and as finished
/// once all its letters are out.
class OrvikStoryflowGlintPlayer final : public Flow::TypewriterPlayer {
public:
    static void Describe(Engine::Type<OrvikStoryflowGlintPlayer>& type) {
        type.Base<TypewriterPlayer>().State("isTyping", &OrvikStoryflowGlintPlayer::isTyping);
    }

    bool TypewriterStarted() const { return isTyping; }
    bool TypewriterFinished() const { return typewriterFinished; }
    bool IsTyping() const { return isTyping; }

    void OnStartStoryflowTypewriter() {
        isTyping = true;
        typewriterFinished = false;
    }
    void ResetTypewriter() { isTyping = false; }

private:
    void OnCreated() override {
        onTextShowed.Add(this, [this] { typewriterFinished = true; });
    }

    bool isTyping = false;
    bool typewriterFinished = false;
};

} // namespace Kestrune::Storyflow
