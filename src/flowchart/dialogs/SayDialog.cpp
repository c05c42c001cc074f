/*
 * Queues lines and hands the first one to the writer, whose callback ends it and begins the next.
 * A line stays at the front of the queue for as long as it is on screen, so an empty queue means
 * that nothing is being said. Open dialogs enter themselves in a shared list, through which they
 * are dismissed together or close one another. Once the queue is empty, a short timer decides when
 * the box may fade.
 */
#include "flowchart/dialogs/SayDialog.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "flowchart/Character.h"
#include "flowchart/Flowchart.h"
#include "flowchart/dialogs/Writer.h"

namespace Flow {
namespace {

/// Keeps the box from flickering between two lines.
constexpr float fadeCoolDown = 0.1F;

Engine::RunLocal<Engine::List<Engine::Ref<SayDialog>>> openDialogs;

} // namespace

void SayDialog::Describe(Engine::Type<SayDialog>& type) {
    type.Field("nameBox", &SayDialog::nameBox)
        .Field("nameText", &SayDialog::nameText)
        .Field("characterImage", &SayDialog::characterImage)
        .Field("fadeDuration", &SayDialog::fadeDuration)
        .Field("closeOtherDialogs", &SayDialog::closeOtherDialogs)
        .State("writing", &SayDialog::IsWriting);
}

void SayDialog::DismissAll() {
    // Goes through a snapshot, since a command that gives up its line may open or close dialogs
    // and so change the list.
    for (const Engine::Ref<SayDialog>& dialog : openDialogs->Snapshot()) {
        dialog->Dismiss();
    }
}

void SayDialog::Say(Line line) {
    Owner().SetActive(true);
    lines.push_back(std::move(line));
    if (lines.Count() == 1) {
        BeginLine();
    } else {
        GetWriter().ShowWholeText();
    }
}

void SayDialog::Withdraw(const Command& command) {
    const auto isIts = [&](const Line& line) { return line.command == &command; };
    // Must be worked out before the erasing, after which the front may be another command's line.
    const bool onScreen = IsWriting() && isIts(lines.front());
    std::erase_if(lines, isIts);
    if (onScreen) {
        // Stopping the writer drops its callback, so EndLine does not run and take the next line
        // off the queue as well.
        GetWriter().Stop();
        fadeWhenDone = true;
        BeginLine();
    }
}

void SayDialog::Dismiss() {
    GetWriter().Stop();
    fadeWhenDone = true;
    // The queue is already empty when the commands give up, so a command that withdraws its line
    // in response finds nothing left to stop.
    for (const Line& line : std::exchange(lines, {})) {
        if (line.command) {
            line.command->GiveUp();
        }
    }
}

void SayDialog::Stop() {
    Dismiss();
    GetWriter().TextLabel().SetText("");
}

void SayDialog::SetCharacter(const Engine::Ref<Character>& character) {
    if (character) {
        SetCharacterName(character->NameText(), character->NameColor());
    } else {
        SetCharacterName("");
    }
}

void SayDialog::SetCharacterName(const std::string& name, Engine::Color color) {
    SetCharacterName(name);
    if (nameText) {
        nameText->SetColor(color);
    }
}

void SayDialog::SetCharacterName(const std::string& name) {
    if (nameText) {
        nameText->SetText(name);
    }
    if (nameBox) {
        nameBox->SetActive(!name.empty());
    }
}

Writer& SayDialog::GetWriter() const {
    return *Owner().Get<Writer>();
}

void SayDialog::OnActivated() {
    openDialogs->push_back(this);
    Flowchart::CutShort().AddOnce(this, &SayDialog::OnCutShort);
}

void SayDialog::OnDeactivated() {
    openDialogs->Remove(this);
    Stop();
}

void SayDialog::OnLateFrame() {
    // Held at 0.1 while lines remain, then counted down. With frames of 0.04 seconds it goes 0.06,
    // 0.02, 0, and the third frame may fade.
    fadeCoolDownTimer = IsWriting() ? fadeCoolDown : std::max(fadeCoolDownTimer - Engine::Time::Delta(), 0.0F);
    UpdateAlpha();
}

void SayDialog::BeginLine() {
    if (lines.empty()) {
        return;
    }
    const Line line = lines.front();
    CloseOthers();
    fadeWhenDone = line.fadeWhenDone;
    fadeCoolDownTimer = fadeCoolDown;
    lastFlowchart = line.command ? &line.command->GetFlowchart() : nullptr;
    SetCharacter(line.character);
    if (characterImage) {
        characterImage->SetSprite(line.portrait);
        characterImage->Owner().SetActive(bool(line.portrait));
    }
    GetWriter().Write(line, {this, &SayDialog::EndLine});
}

void SayDialog::EndLine() {
    // The next line begins before the ended one reports. With A and B queued, B is on screen when
    // A's callback runs, and a line C said there waits behind B.
    const Line ended = lines.Take(0);
    BeginLine();
    ended.onComplete();
}

void SayDialog::CloseOthers() const {
    for (const Engine::Ref<SayDialog>& other : openDialogs->Snapshot()) {
        if (closeOtherDialogs && other && other != this) {
            // Deactivating the other dialog also stops it, so its lines are dropped and their
            // commands give up.
            other->Owner().SetActive(false);
        }
    }
}

void SayDialog::OnCutShort(const Flowchart& flowchart) {
    // The flowchart is remembered after its line has ended, so a box that was told to stay open
    // can still fade when that flowchart is cut short.
    if (lastFlowchart == &flowchart) {
        fadeWhenDone = true;
    }
}

} // namespace Flow
