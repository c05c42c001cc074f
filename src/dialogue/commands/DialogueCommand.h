#pragma once

#include "flowchart/Command.h"

namespace Flow {
class Character;
class SayDialog;
struct Line;
} // namespace Flow

namespace Kestrune::Storyflow {

/// What the commands that show text share.
class DialogueCommand : public Flow::Command {
protected:
    /// The name of the say dialog in which the character speaks, who may be nobody.
    static std::string DialogOf(const Engine::Ref<Flow::Character>& character);

    /// The text as the player reads it.
    std::string Substituted(const std::string& text) const;
    /// Reports a reference in the text that cannot be resolved.
    void ValidateText(const std::string& text, Engine::Problems& problems) const;

    /// Has the dialog say the line, and takes it back if the block is stopped first.
    void Say(Flow::SayDialog& dialog, Flow::Line line);
    void OnStopExecuting() override;

private:
    Engine::Ref<Flow::SayDialog> speakingIn;
};

} // namespace Kestrune::Storyflow
