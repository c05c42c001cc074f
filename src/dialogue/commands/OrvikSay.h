#pragma once

#include "dialogue/commands/DialogueCommand.h"
#include "flowchart/dialogs/Line.h"

namespace Kestrune::Storyflow {

class OrvikSayDialog;

/// Shows one line in a say dialog, and goes on when the player has read it.
class OrvikSay : public DialogueCommand {
public:
    static void Describe(Engine::Type<OrvikSay>& type);

    /// One of the text's variants, each with its line break, if it starts with "{-}"; else the text.
    static std::string StoryTextMatch(const std::string& text);

    std::string_view ShortField() const override { return "storyText"; }
    std::string GetSummary() const override;
    void Validate(Engine::Problems& problems) const override { ValidateText(storyText, problems); }

protected:
    /// The say dialog that a character or a command asked for last.
    static const std::string& ActiveSayDialogName();

    void OnEnter() override;
    virtual std::string LocalSayDialogName() const { return DialogOf(character); }

    std::string storyText;
    Engine::Ref<Flow::Character> character;

private:
    void SetActiveSayDialog() const;
    void DoSay(OrvikSayDialog& dialog);

    Engine::Ref<Engine::Sprite> portrait;
    bool showAlways = true;
    int showCount = 1;
    bool extendPrevious = false;
    bool waitForClick = true;
    bool fadeWhenDone = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    Engine::Ref<Engine::SoundClip> voiceOverClip;
    /// A tap beside the box on what a hint points at both reaches it and ends the line (`Flow::Line::tapsThrough`).
    bool tapsThrough = false;
    std::string setSayDialog;

    int executionCount = 0;
};

} // namespace Kestrune::Storyflow
