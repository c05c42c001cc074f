/*
 * Drives the dialogue box through an optional animator, which opens and closes it and points it at
 * the speaker. OnCreated records the name box's own colour, and OnActivated puts it back along
 * with an empty side, so each showing starts neutral. UpdateAlpha plays the closing animation and
 * switches the object off once the fade time has passed.
 */
#include "dialogue/dialogs/OrvikSayDialog.h"

#include "dialogue/OrvikCharacter.h"
#include "dialogue/SubstituteText.h"
#include "dialogue/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flowchart/dialogs/Writer.h"

namespace Kestrune::Storyflow {

using Engine::Ref;

void OrvikSayDialog::Describe(Engine::Type<OrvikSayDialog>& type) {
    type.Base<SayDialog>()
        .Field("characterNameBackground", &OrvikSayDialog::characterNameBackground)
        .Field("setFont", &OrvikSayDialog::setFont)
        .Field("MaterialId", &OrvikSayDialog::MaterialId)
        .Field("UIAnimator", &OrvikSayDialog::UIAnimator);
}

void OrvikSayDialog::Say(Flow::Line line) {
    if (const auto localization = setFont ? Localization::Instance() : nullptr) {
        localization->ApplyFont(GetWriter().TextLabel(), MaterialId);
    }
    SayDialog::Say(std::move(line));
}

void OrvikSayDialog::SetCharacter(const Ref<Flow::Character>& character) {
    SayDialog::SetCharacter(character);
    // Runs after the base class, so that this name, with its variables filled in, is the one that
    // stays.
    if (const auto own = character.As<OrvikCharacter>(); own && own->IsSaveManagerValue()) {
        SetCharacterName(SubstituteText::SubstituteVariables(own->CharacterNameText(), nullptr), Engine::Color{});
    }
}

void OrvikSayDialog::SetNameBackgroundColor(std::optional<Engine::Color> color) {
    if (characterNameBackground) {
        characterNameBackground->SetColor(color.value_or(originalColor));
    }
}

void OrvikSayDialog::SetDialogSide(std::string_view where) {
    side = where;
    // Both flags are written every time, so going from left to right also clears CharLeft.
    SetBool("CharLeft", side == "left");
    SetBool("CharRight", side == "right");
}

void OrvikSayDialog::PlayAnimation(const std::string& state) {
    if (UIAnimator) {
        UIAnimator->Play(state);
    }
}

void OrvikSayDialog::SetTrigger(const std::string& name) {
    if (UIAnimator) {
        UIAnimator->SetTrigger(name);
    }
}

void OrvikSayDialog::SetBool(const std::string& name, bool value) {
    if (BoxAnimator()) {
        UIAnimator->SetBool(name, value);
    }
}

void OrvikSayDialog::OnCreated() {
    BoxAnimator();
    canvasGroup = Owner().GetOrAdd<Engine::CanvasGroup>();
    if (characterNameBackground) {
        // Must be read before any tint, since this is the colour that SetNameBackgroundColor falls
        // back to.
        originalColor = characterNameBackground->Color();
    }
}

void OrvikSayDialog::OnActivated() {
    SayDialog::OnActivated();
    delta = 0;
    // A line without an actor must not inherit the look of the last dialogue's.
    SetNameBackgroundColor({});
    SetDialogSide("");
}

void OrvikSayDialog::UpdateAlpha() {
    if (!ShouldFade()) {
        // A box that is wanted again while closing has to be reopened; in any other state the
        // animation is left to run.
        if (UIAnimator && UIAnimator->CurrentState() == "close") {
            PlayAnimation("open");
        }
        delta = 0;
        canvasGroup->SetAlpha(1);
        return;
    }
    // The animator draws the fade, if there is time for one.
    canvasGroup->SetAlpha(FadeDuration() > 0 ? 1 : 0);
    PlayAnimation("close");
    delta += Engine::Time::Delta();
    // With a fade of 0.5 s and steps of 0.25 s, the second call switches the box off. With a fade
    // of 0, the first one does.
    if (delta >= FadeDuration()) {
        Owner().SetActive(false);
    }
}

const Ref<Engine::Animator>& OrvikSayDialog::BoxAnimator() {
    // An animator set in the data wins over the search. One that is found is kept; while there is
    // none, each call searches again.
    if (!UIAnimator) {
        UIAnimator = Owner().FindInChildren<Engine::Animator>();
    }
    return UIAnimator;
}

} // namespace Kestrune::Storyflow
