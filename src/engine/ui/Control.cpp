/*
 * Tracks presses and locks, and turns them into tint and distortion whenever a canvas collects its
 * modifiers. OnPointerDown sets the pressed flag, OnPointerUp stamps the release time, and Modify
 * reads both through Pressure, so the spring needs no update per frame. Button and Dropdown ask
 * AcceptClick before they act.
 */
#include "engine/ui/Control.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr Color greyed{0.74F, 0.72F, 0.70F};
constexpr Color pressedShade{0.93F, 0.91F, 0.89F};
/// A press takes less from the width than from the height.
constexpr Vec2 squashShape{0.6F, 1};
constexpr float springSeconds = 0.35F;
constexpr float springRadiansPerSecond = 30;

} // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("muted", &Control::muted)
        .Field("silent", &Control::silent)
        .Field("squash", &Control::squash)
        .Field("disabledSprite", &Control::disabledSprite)
        .State("pressed", &Control::pressed)
        .Method("SetInteractable", &Control::SetInteractable);
}

Event<>& Control::AnyClicked() {
    static RunLocal<Event<>> clicked;
    return *clicked;
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) {
        ShowFace();
    }
}

void Control::SetMuted(bool value) {
    if (std::exchange(muted, value) != value) {
        ShowFace();
    }
}

bool Control::Responds() const {
    for (const Object* object = &Owner(); object; object = object->ParentPointer()) {
        if (const auto group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return interactable && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    // A press on a locked control leaves this false, so its release stamps no time and starts no
    // spring.
    pressed = Responds();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    if (std::exchange(pressed, false)) {
        releasedAt = Time::Real();
    }
}

void Control::Modify(Inherited& inherited) const {
    // With a disabled sprite, ShowFace swaps the image instead, and greying it too would mark the
    // lock twice.
    if (LooksLocked() && !disabledSprite) {
        inherited.tint = inherited.tint * greyed;
    }
    if (pressed && squash > 0) {
        inherited.tint = inherited.tint * pressedShade;
    }
    if (const float amount = squash * Pressure(); amount != 0) {
        const Vec2 scale = 1.0F - squashShape * amount;
        const Vec2 center = Owner().WorldRect().Center();
        // The offset keeps the centre in place while the rest shrinks towards it. A full press at
        // a squash of 0.08 scales the width by 0.952 and the height by 0.92.
        inherited.distortion = inherited.distortion * Affine::From(center - center * scale, 0, scale);
    }
}

void Control::OnActivated() {
    ShowFace();
}

void Control::OnDeactivated() {
    pressed = false;
    // Otherwise a control activated again soon after a release would go on springing.
    releasedAt.reset();
}

bool Control::AcceptClick() const {
    const bool accepted = Responds();
    if (accepted && !silent) {
        AnyClicked().Raise();
    }
    return accepted;
}

float Control::Pressure() const {
    if (pressed || !releasedAt) {
        return pressed ? 1 : 0;
    }
    const auto seconds = static_cast<float>(Time::Real() - *releasedAt);
    const float left = 1 - Clamp01(seconds / springSeconds);
    // The squared factor fades the swing to 0 at 0.35 seconds. After 0.1 seconds it is about 0.51
    // and the cosine about -0.99, which gives -0.5: the control is briefly larger than at rest.
    return left * left * std::cos(seconds * springRadiansPerSecond);
}

void Control::ShowFace() const {
    if (const auto face = Owner().Get<Image>()) {
        face->SetStandIn(LooksLocked() ? disabledSprite : nullptr);
    }
}

} // namespace Engine
