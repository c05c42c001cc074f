/*
 * Shared steps for commands that show text: choose the dialog, fill in or check the text, and hand
 * the line over. Say remembers the dialog, so that OnStopExecuting can withdraw the line from it.
 */
#include "dialogue/commands/DialogueCommand.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/SubstituteText.h"
#include "engine/core/Problems.h"
#include "flowchart/Character.h"
#include "flowchart/dialogs/SayDialog.h"

namespace Kestrune::Storyflow {

// A missing character and an empty preference both lead to the default dialog.
std::string DialogueCommand::DialogOf(const Engine::Ref<Flow::Character>& character) {
    const bool prefers = character && !character->PreferredDialog().empty();
    return prefers ? character->PreferredDialog() : NarrativeAssets::defaultSayDialog;
}

std::string DialogueCommand::Substituted(const std::string& text) const {
    return SubstituteText::SubstituteVariables(text, &GetFlowchart());
}

void DialogueCommand::ValidateText(const std::string& text, Engine::Problems& problems) const {
    if (const std::string mistake = SubstituteText::FindMistake(text, &GetFlowchart()); !mistake.empty()) {
        problems.Add(Origin(), mistake);
    }
}

void DialogueCommand::Say(Flow::SayDialog& dialog, Flow::Line line) {
    // Stored before the dialog is called, so a stop that arrives during that call already finds
    // it.
    speakingIn = dialog;
    line.command = this;
    dialog.Say(std::move(line));
}

void DialogueCommand::OnStopExecuting() {
    if (speakingIn) {
        speakingIn->Withdraw(*this);
    }
}

} // namespace Kestrune::Storyflow
