/*
 * Walks a character in through a chain of callbacks: SetIntro puts it at a random spawn point and
 * sends it to the entry, then to its place, where SetEntryWait shows the alert and switches
 * interaction on. OnStarted switches interaction off until then. A click goes through
 * TapCharacter, which derived classes can call as well, while pressing and releasing only drive
 * the alert's animation.
 */
#include "restaurant/customers/SpecialCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Object.h"
#include "restaurant/CharacterAnimations.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/BasicObjectMovement.h"
#include "restaurant/customers/Walker.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsToDoor = 1.5F;
constexpr float secondsToPlace = 1;

} // namespace

void SpecialCharacterController::Describe(Type<SpecialCharacterController>& type) {
    type.Base<ZDNInteractionController>()
        .Field("alert", &SpecialCharacterController::alert)
        .Field("alertDots", &SpecialCharacterController::alertDots);
}

void SpecialCharacterController::OnCreated() {
    // This override hides the base's version, so the base's own setup has to be called by name.
    ZDNInteractionController::OnCreated();
    restaurantManager = RestaurantManager::Current();
    anim = Owner().Get<Animator>();
    // Used later without a check, so the object must carry a SortingGroup; the two components
    // below are added if missing.
    sorting = Owner().Get<SortingGroup>();
    animations = Owner().GetOrAdd<CharacterAnimations>();
    basicMovement = Owner().GetOrAdd<BasicObjectMovement>();
}

void SpecialCharacterController::OnStarted() {
    SetInteractionState(false);
}

void SpecialCharacterController::SetIntro(const std::string& animationA, const std::string& animationB,
                                          float entryYPos0ffset) {
    sorting->SetSortingOrder(Walker::orderAtDoor);
    animations->PlayAnimationAtRandomFrame(animationA, 0);
    Owner().SetPosition(restaurantManager->GetRandomSpawn()->Position());
    // The side is judged from the spawn point, so the position has to be set first.
    Walker::Face(Owner(), Owner().Position().x < 0);

    const Vec2 place = restaurantManager->WaitPoint()->Position() + Vec2(0, entryYPos0ffset);
    // The callbacks are built last step first, because each captures the one that follows it. They
    // hold copies of the place and the animation name, since the walk goes on after SetIntro has
    // returned. The two legs take 1.5 and 1 seconds, so the alert comes up after about 2.5.
    const Callback<> wait{this, [this, animationB] { SetEntryWait(animationB); }};
    const Callback<> walkOn{this, [this, place, wait] { basicMovement->MoveTo(place, secondsToPlace, wait); }};
    basicMovement->MoveTo(restaurantManager->EntryPoint()->Position(), secondsToDoor, walkOn);
}

void SpecialCharacterController::SetEntryWait(const std::string& animation) {
    alert->SetActive(true);
    alertDots->SetActive(true);
    SetInteractionState(true);
    // The order for the doorway holds during both legs and changes only on arrival.
    sorting->SetSortingOrder(Walker::orderInRoom);
    animations->PlayAnimationAtRandomFrame(animation, 0);
}

void SpecialCharacterController::OnPointerClick(const PointerEvent& event) {
    TapCharacter(event);
}

bool SpecialCharacterController::TapCharacter(const PointerEvent& event) {
    // An ignored tap leaves the dots showing.
    if (!Tap(event)) {
        return false;
    }
    alertDots->SetActive(false);
    return true;
}

void SpecialCharacterController::OnPointerDown(const PointerEvent& /*event*/) {
    SetTouched(true);
}

void SpecialCharacterController::OnPointerUp(const PointerEvent& /*event*/) {
    SetTouched(false);
}

void SpecialCharacterController::SetTouched(bool touched) {
    // The exchange comes first, so the touch is recorded even when there is no alert to animate.
    if (std::exchange(isTouched, touched) == touched || !alert) {
        return;
    }
    if (const Ref<Animator> pressable = alert->Get<Animator>()) {
        // A press while the alert is hidden is passed on as not pressed.
        pressable->SetBool("Pressed", touched && alert->IsActiveInHierarchy());
    }
}

} // namespace Zandoro
