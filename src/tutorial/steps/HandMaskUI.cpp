/*
 * Places a hint hand beside its target and fits a dark mask with a hole over that target. Creation
 * measures the target and shifts the hand, each activation fits and shows the mask again, and
 * deactivation swaps it for the full background.
 */
#include "tutorial/steps/HandMaskUI.h"

#include "engine/scene/Object.h"

namespace Zandoro {
namespace {

using namespace Engine;

constexpr float defaultHole = 350;
constexpr float specificMargin = 1.25F;
// The hand's fingertip rests on the target, and its palm a little below and to the right.
constexpr Vec2 handOffset{0.75F, -0.75F};

} // namespace

void HandMaskUI::Describe(Type<HandMaskUI>& type) {
    type.Field("blackBackground", &HandMaskUI::blackBackground)
        .Field("specificRect", &HandMaskUI::specificRect)
        .Field("fullBackground", &HandMaskUI::fullBackground)
        .Field("sizeMultiplier", &HandMaskUI::sizeMultiplier)
        .Field("onSpecificScale", &HandMaskUI::onSpecificScale)
        .Field("tutorialFinalStep", &HandMaskUI::tutorialFinalStep)
        .Method("SetPosition", &HandMaskUI::SetPosition);
}

Ref<Object> HandMaskUI::Target() const {
    if (specificRect) {
        return specificRect;
    }
    return Owner().ChildCount() > 0 ? Owner().Child(0) : Ref<Object>(&Owner());
}

// A specific rectangle of 200 by 80 gives a hole of 250 by 100 with the fixed margin, or is scaled
// by sizeMultiplier when onSpecificScale is set. Without a rectangle the hole is a 350 square
// times sizeMultiplier.
void HandMaskUI::FitMask() const {
    if (!blackBackground) {
        return;
    }
    if (specificRect) {
        blackBackground->SetSize(specificRect->Size() * (onSpecificScale ? sizeMultiplier : specificMargin));
    } else {
        blackBackground->SetSize(Vec2(defaultHole, defaultHole) * sizeMultiplier);
    }
}

void HandMaskUI::OnCreated() {
    FitMask();
    // Read before the hand moves: the target can be this very object, and the mask must stay on
    // the unshifted place.
    orignalPosition = Target()->Position();
    Owner().SetPosition(orignalPosition + handOffset);
}

void HandMaskUI::OnActivated() {
    FitMask();
    ToggleBackground(true);
    SetPosition();
}

void HandMaskUI::ToggleBackground(bool shown) {
    if (blackBackground) {
        blackBackground->SetActive(shown);
    }
    if (fullBackground) {
        fullBackground->SetActive(!shown);
    }
    if (tutorialFinalStep) {
        // Dropping the reference after the first toggle means that a later deactivation cannot
        // bring the full background back.
        fullBackground = {};
    }
}

void HandMaskUI::SetPosition() const {
    if (blackBackground) {
        blackBackground->SetPosition(orignalPosition);
    }
}

} // namespace Zandoro
