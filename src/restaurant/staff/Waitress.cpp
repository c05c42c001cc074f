/*
 * Moves the waitress between balloons on cooldown and turns a tap on her into orders for them. Two
 * OrderBalloon events drive her: a balloon going on cooldown may start ShowWaitress, and a new
 * order may send her away or on to another balloon. The flags record whether she is resting,
 * arriving, leaving or present, and the handlers read them before they start a routine. A tap
 * begins a rest in which both handlers do nothing, and SetAfterCooldown then looks at the waiting
 * balloons again.
 */
#include "restaurant/staff/Waitress.h"

#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBeforeShowing = 0.5F;
constexpr float secondsToHide = 1;

} // namespace

void Waitress::Describe(Type<Waitress>& type) {
    type.Field("waitressVariable", &Waitress::waitressVariable)
        .Field("cooldownTime", &Waitress::cooldownTime)
        .State("isCooldown", &Waitress::isCooldown)
        .State("isShowing", &Waitress::isShowing)
        .State("isHiding", &Waitress::isHiding)
        .State("shown", &Waitress::shown)
        .Field("ordersInKitchen", &Waitress::ordersInKitchen)
        .Method("BringAllOrders", &Waitress::BringAllOrders);
}

void Waitress::OnCreated() {
    // At zero friendship or below the object switches itself off, and anim and col stay null.
    // OnActivated makes the same test, so the balloon events are not hooked up either.
    if (WaitressFriendship() <= 0) {
        Owner().SetActive(false);
        return;
    }
    anim = Owner().Get<Animator>();
    col = Owner().Get<Collider>();
}

void Waitress::OnActivated() {
    if (WaitressFriendship() <= 0) {
        return;
    }
    OrderBalloon::OnOrderCreated().Add(this, &Waitress::UpdateWaitressOnBalloonShown);
    OrderBalloon::OnBalloonOnCooldown().Add(this, &Waitress::UpdateWaitressOnBalloonHidden);
}

void Waitress::OnDeactivated() {
    OrderBalloon::OnOrderCreated().Remove(this, &Waitress::UpdateWaitressOnBalloonShown);
    OrderBalloon::OnBalloonOnCooldown().Remove(this, &Waitress::UpdateWaitressOnBalloonHidden);
}

bool Waitress::AnyBalloonWaits() const {
    return !ordersInKitchen->balloonsOnCooldown.empty();
}

void Waitress::UpdateWaitressOnBalloonHidden() {
    // She is resting, on her way or already there if one of these is set, so a second balloon on
    // cooldown starts no second ShowWaitress.
    if (!isCooldown && !isShowing && !shown) {
        StartRoutine(ShowWaitress());
    }
}

Routine Waitress::ShowWaitress() {
    isShowing = true;
    co_await Seconds(secondsBeforeShowing);
    if (!AnyBalloonWaits()) {
        isShowing = false;
        co_await NextFrame();
    }
    isShowing = false;
    shown = true;
    col->SetEnabled(true);
    anim->SetTrigger("Enter");
    if (!AnyBalloonWaits()) {
        StartRoutine(HideWaitress());
        co_return;
    }
    // The check above has returned on an empty list, so front() has a balloon. Only its x is
    // taken; she keeps her own height.
    const Vec2 balloon = ordersInKitchen->balloonsOnCooldown.front()->Owner().Position();
    Owner().SetPosition({balloon.x, Owner().Position().y});
    Owner().SetDepth(0);
}

// The x test below compares floats exactly. It can match because ShowWaitress copied her x
// unchanged from a balloon's position.
void Waitress::UpdateWaitressOnBalloonShown(float balloonX) {
    if (isCooldown) {
        return;
    }
    if (!AnyBalloonWaits()) {
        if (!isHiding) {
            StartRoutine(HideWaitress());
        }
        return;
    }
    // She stood at that balloon, so she moves on to the next that waits.
    if (balloonX == Owner().Position().x) {
        if (!isHiding) {
            StartRoutine(HideWaitress());
        }
        if (!isShowing) {
            StartRoutine(ShowWaitress());
        }
    }
}

Routine Waitress::HideWaitress() {
    isHiding = true;
    shown = false;
    col->SetEnabled(false);
    anim->SetTrigger("Exit");
    co_await Seconds(secondsToHide);
    isHiding = false;
}

void Waitress::OnPointerClick(const PointerEvent& /*event*/) {
    isCooldown = true;
    shown = false;
    col->SetEnabled(false);
    StartRoutine(SetAfterCooldown());
    // HideWaitress may have set Exit without the animator having used it yet; it is cleared so
    // that it cannot compete with Order.
    anim->ResetTrigger("Exit");
    anim->SetTrigger("Order");
    ToolAudioManager::PlayEffect("SFX_HaiHai");
}

Routine Waitress::SetAfterCooldown() {
    co_await Seconds(cooldownTime);
    isCooldown = false;
    // Balloons that went on cooldown during her rest were ignored by the handler, so they are
    // looked for here.
    if (AnyBalloonWaits()) {
        UpdateWaitressOnBalloonHidden();
    }
}

void Waitress::BringAllOrders() {
    // Loops over a copy, so the shared list may change while the new orders are created.
    for (const Ref<OrderBalloon>& balloon : List(ordersInKitchen->balloonsOnCooldown)) {
        balloon->StopAllRoutines();
        balloon->CreateBalloonOrder(balloon->BalloonRecipe());
        balloon->StartRoutine(balloon->CheckIfEnteredCorrectly());
    }
}

} // namespace Zandoro
