/*
 * A tap starts two routines side by side: one completes the open orders and brings her back, the
 * other waits out the cooldown and then takes taps again. The collider is off in between, so a tap
 * cannot start a second run meanwhile.
 */
#include "restaurant/staff/Assistant.h"

#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/VerifyOrder.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBeforeComingBack = 1;

} // namespace

void Assistant::Describe(Type<Assistant>& type) {
    type.Field("assistantVariable", &Assistant::assistantVariable)
        .Field("cooldown", &Assistant::cooldown)
        .Field("waitBetweenPops", &Assistant::waitBetweenPops)
        .State("hasAppeared", &Assistant::hasAppeared)
        .Field("verifyOrders", &Assistant::verifyOrders)
        .Field("animKitchen", &Assistant::animKitchen)
        .Method("SetAfterEntrance", &Assistant::SetAfterEntrance);
}

void Assistant::OnActivated() {
    // She switches herself off before the animator and collider are fetched.
    if (AssistantFriendship() <= 0) {
        Owner().SetActive(false);
        return;
    }
    anim = Owner().Get<Animator>();
    col = Owner().Get<Collider>();
    // The left edge of whatever the window shows.
    const Ref<Camera> camera = Camera::Main();
    const float leftEdge = camera->ScreenToWorldPoint({0, 0}).x;
    Owner().SetPosition({leftEdge, Owner().Position().y});
    Owner().SetDepth(0);
}

void Assistant::OnPointerClick(const PointerEvent& /*event*/) {
    col->SetEnabled(false);
    ToolAudioManager::PlayEffect("SFX_Yaoo");
    anim->SetTrigger("Exit");
    animKitchen->SetTrigger("Effect");
    StartRoutine(CompleteAllOrders());
    StartRoutine(SetAfterCooldown());
}

Routine Assistant::CompleteAllOrders() {
    for (const Ref<VerifyOrder>& order : verifyOrders) {
        if (order->Balloon()->isActive) {
            order->SetAsCompletedOrder();
            // The pause follows completed orders only: three open and two idle ones take three
            // pauses and two frames, then one second before she enters.
            co_await Seconds(waitBetweenPops);
        } else {
            co_await NextFrame();
        }
    }
    co_await Seconds(secondsBeforeComingBack);
    anim->SetTrigger("Enter");
}

Routine Assistant::SetAfterCooldown() {
    // Counted from the tap, not from the last order.
    co_await Seconds(cooldown);
    anim->SetTrigger("Idle");
    col->SetEnabled(true);
}

void Assistant::SetAfterEntrance() {
    // The first entrance goes to Idle; later ones go to Wait, until SetAfterCooldown sends Idle.
    if (!std::exchange(hasAppeared, true)) {
        anim->SetTrigger("Idle");
    } else {
        anim->SetTrigger("Wait");
    }
}

} // namespace Zandoro
