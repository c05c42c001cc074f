/*
 * On entry the whole text is turned into a queue of lines, and SayNext then shows them one at a
 * time. Each line carries SayNext as its completion callback, so the queue moves on when a line is
 * done, and the command continues once it is empty. Names are looked up among all loaded
 * characters, both in validation and on entry.
 */
#include "dialogue/commands/OrvikConversation.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Text.h"
#include "flowchart/Character.h"
#include "flowchart/text/CustomTag.h"

namespace Kestrune::Storyflow {
namespace {

namespace Text = Engine::Text;

/// What stands before the row's first colon; empty when it has none.
std::string NameIn(std::string_view row) {
    const std::size_t colon = row.find(':');
    return colon == std::string_view::npos ? "" : Text::Trim(row.substr(0, colon));
}

// The first character whose object name or shown name matches exactly is returned; an empty name
// matches none.
Engine::Ref<Flow::Character> CharacterNamed(const std::string& name) {
    for (Engine::Ref<Flow::Character> character : Engine::Assets::LoadAll<Flow::Character>(Flow::Character::folder)) {
        if (!name.empty() && (character->Owner().Name() == name || character->NameText() == name)) {
            return character;
        }
    }
    return {};
}

} // namespace

void OrvikConversation::Describe(Engine::Type<OrvikConversation>& type) {
    type.Field("conversationsTexts", &OrvikConversation::conversationsTexts)
        .Field("clearPrevious", &OrvikConversation::clearPrevious)
        .Field("waitForInput", &OrvikConversation::waitForInput)
        .Field("fadeWhenDone", &OrvikConversation::fadeWhenDone);
}

void OrvikConversation::Validate(Engine::Problems& problems) const {
    for (const std::string& row : Text::Split(conversationsTexts, '\n')) {
        ValidateText(row, problems);
        const std::string name = NameIn(row);
        // A prefix with a space may be ordinary prose before a colon, and one with a brace may be
        // filled in only on entry, so neither is reported.
        if (!name.empty() && name.find_first_of(" {") == std::string::npos && !CharacterNamed(name)) {
            problems.Add(Origin(), "there is no character " + name);
        }
    }
}

void OrvikConversation::OnEnter() {
    // Drops rows that an interrupted earlier run may have left.
    remaining.clear();
    Engine::Ref<Flow::Character> speaker;
    for (std::string_view row : Text::Split(Substituted(conversationsTexts), '\n')) {
        // "Anna: Hi" makes Anna the speaker and leaves "Hi". If no character is called Note,
        // "Note: run" stays whole and goes to the speaker before it; rows ahead of the first name
        // have none.
        if (const Engine::Ref<Flow::Character> named = CharacterNamed(NameIn(row))) {
            speaker = named;
            row.remove_prefix(row.find(':') + 1);
        }
        if (!Text::TrimView(row).empty()) {
            remaining.push_back({.text = Text::Trim(row),
                                 .character = speaker,
                                 .clearPrevious = clearPrevious.Value(),
                                 .waitForInput = waitForInput.Value(),
                                 .fadeWhenDone = fadeWhenDone.Value(),
                                 .onComplete = {this, &OrvikConversation::SayNext}});
        }
    }
    SayNext();
}

void OrvikConversation::SayNext() {
    while (!remaining.empty()) {
        // The line leaves the queue before it is said, so the callback finds the next one. A line
        // whose dialog is not found is skipped.
        Flow::Line line = remaining.Take(0);
        if (const Engine::Ref<OrvikSayDialog> dialog = NarrativeAssets::GetSayDialogue(DialogOf(line.character))) {
            dialog->Owner().SetActive(true);
            line.text = Flow::CustomTag::ApplyAll(std::move(line.text));
            Say(*dialog, std::move(line));
            return;
        }
    }
    Continue();
}

} // namespace Kestrune::Storyflow
