/*
 * On entry the command checks how often it may still be shown, records which say dialog is wanted,
 * and hands the finished line to the dialog it finds. The line carries the command's continuation,
 * so the flow goes on when the dialog completes it; if nothing can be shown, the command continues
 * directly. The wanted dialog's name is shared by all say commands of a run.
 */
#include "dialogue/commands/OrvikSay.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/dialogs/DialogPacingConfigurator.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "flowchart/Character.h"
#include "flowchart/text/CustomTag.h"

#include <fmt/core.h>

namespace Kestrune::Storyflow {
namespace {

constexpr std::string_view variantMark = "{-}";

// Keeps its value from one command to the next; OrvikActorSay reads it to see whether a narrator
// came before.
Engine::RunLocal<std::string> activeSayDialogName;

} // namespace

void OrvikSay::Describe(Engine::Type<OrvikSay>& type) {
    type.Field("storyText", &OrvikSay::storyText)
        .Field("character", &OrvikSay::character)
        .Field("portrait", &OrvikSay::portrait)
        .Field("showAlways", &OrvikSay::showAlways)
        .Field("showCount", &OrvikSay::showCount)
        .Field("extendPrevious", &OrvikSay::extendPrevious)
        .Field("waitForClick", &OrvikSay::waitForClick)
        .Field("fadeWhenDone", &OrvikSay::fadeWhenDone)
        .Field("stopVoiceover", &OrvikSay::stopVoiceover)
        .Field("waitForVO", &OrvikSay::waitForVO)
        .Field("tapsThrough", &OrvikSay::tapsThrough)
        .Field("voiceOverClip", &OrvikSay::voiceOverClip)
        .Field("setSayDialog", &OrvikSay::setSayDialog, Flow::Character::sayDialogName);
}

// "{-}A\n{-}B" loses its first mark and is split at each line break followed by a mark, giving "A"
// and "B"; one is picked and its line break put back. A mark in the middle of a row does not
// split.
std::string OrvikSay::StoryTextMatch(const std::string& text) {
    if (!text.starts_with(variantMark)) {
        return text;
    }
    const auto variants = Engine::Text::Split(text.substr(variantMark.size()), fmt::format("\n{}", variantMark));
    return Engine::Random::Pick(variants) + "\n";
}

std::string OrvikSay::GetSummary() const {
    const std::string prefix = extendPrevious ? "EXTEND: " : character ? character->NameText() + ": " : "";
    // Variants are not quoted, since which one is said is drawn anew on each entry.
    return storyText.starts_with(variantMark) ? prefix + " Random say"
                                              : fmt::format("{}\"{}\"", prefix, Substituted(storyText));
}

const std::string& OrvikSay::ActiveSayDialogName() {
    return *activeSayDialogName;
}

void OrvikSay::OnEnter() {
    // With showAlways off and a showCount of 1, the first entry finds a count of 0 and speaks, and
    // the second finds 1 and moves on.
    if (!showAlways && executionCount >= showCount) {
        Continue();
        return;
    }
    ++executionCount;
    SetActiveSayDialog();
    if (const Engine::Ref<OrvikSayDialog> dialog = NarrativeAssets::GetSayDialogue(LocalSayDialogName())) {
        DoSay(*dialog);
    } else {
        Continue();
    }
}

// The command's own dialog wins over the character's preferred one. With neither, the name from an
// earlier command stands.
void OrvikSay::SetActiveSayDialog() const {
    if (!setSayDialog.empty()) {
        *activeSayDialogName = setSayDialog;
    } else if (character && !character->PreferredDialog().empty()) {
        *activeSayDialogName = character->PreferredDialog();
    }
}

void OrvikSay::DoSay(OrvikSayDialog& dialog) {
    // Before the tags are applied, since the dialog brings some of its own.
    dialog.Owner().SetActive(true);
    // The tags go before the references are filled in, so that a name from the save is shown as it was written.
    const std::string text = Substituted(Flow::CustomTag::ApplyAll(StoryTextMatch(storyText)));
    // Pacing is set from the final text, with variant, tags and references settled, before the
    // dialog starts on it.
    if (const auto pacing = dialog.Owner().Get<DialogPacingConfigurator>()) {
        pacing->ConfigurePacing(text);
    }
    Say(dialog, {.text = text,
                 .character = character,
                 .portrait = portrait,
                 .clearPrevious = !extendPrevious,
                 .waitForInput = waitForClick,
                 .fadeWhenDone = fadeWhenDone,
                 .stopVoiceover = stopVoiceover,
                 .waitForVO = waitForVO,
                 .voiceOverClip = voiceOverClip,
                 .tapsThrough = tapsThrough,
                 .onComplete = Continuation()});
}

} // namespace Kestrune::Storyflow
