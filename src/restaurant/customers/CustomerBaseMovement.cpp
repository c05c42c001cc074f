/*
 * Drives a customer along one curve in and another out, chosen each frame by the controller's
 * state. SetWhenSpawned fixes the points of both before the walk starts. On arrival the component
 * switches itself off and hands over to the queue or the main movement; at the end of the way out
 * it has the controller reset the customer.
 */
#include "restaurant/customers/CustomerBaseMovement.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/Walker.h"

namespace Zandoro {

using namespace Engine;

namespace {

// In curves a second, so a walk that is not held back takes about 2.5 s, whatever its length.
constexpr float walkingSpeed = 0.4F;
constexpr Vec2 widestStray{0.5F, 0.2F};
constexpr float nearEnoughIn = 0.1F;
constexpr float nearEnoughOut = 0.15F;
/// Two thirds of a figure's height: the head of the one ahead may hide the feet of the one behind, never a face.
constexpr float keepBehind = 1.1F;

Vec2 Stray(Vec2 point) {
    // Drawn in its own statement, because C++ does not fix the order in which two draws in one
    // argument list would be made.
    const float x = Random::Range(-widestStray.x, widestStray.x);
    return point + Vec2(x, Random::Range(-widestStray.y, widestStray.y));
}

} // namespace

void CustomerBaseMovement::Describe(Type<CustomerBaseMovement>& type) {
    type.Base<BasicSplineMovement>().State("posPointB", &CustomerBaseMovement::posPointB);
}

void CustomerBaseMovement::OnCreated() {
    controller = Owner().Get<CustomerController>();
    objectToMove = Owner();
    moveSpeed = walkingSpeed;
}

// The unstrayed entry and wait points are kept for WalkOut, while the strayed copies serve the way
// in only. spawnPos serves both, as the start of one and the goal of the other.
void CustomerBaseMovement::SetWhenSpawned(Vec2 spawnPoint) {
    const Ref<RestaurantManager> restaurant = RestaurantManager::Current();
    basePosHandleA = restaurant->EntryPoint()->Position();
    basePosPointB = restaurant->WaitPoint()->Position();
    posHandleA = Stray(basePosHandleA);
    spawnPos = spawnPoint;
    if (controller->SetToWait()) {
        posPointB = ZDGameManager::CustomerManager()->QueueManager()->GetCurrentWaitingPoint();
        if (!restaurant->SpawnsInDoorway()) {
            // Levels the start with the place in line, so both ends of the curve lie at the same
            // height.
            spawnPos.y = posPointB.y;
        }
    } else {
        posPointB = Stray(basePosPointB);
    }
    controller->SetSortingOrder(Walker::orderAtDoor);
    Walker::Face(Owner(), spawnPos.x < 0);
}

void CustomerBaseMovement::OnFrame() {
    // Tested before Advance, so a held guest's tAmount stands still and the walk resumes from the
    // same point, without a jump.
    if (controller->State() == CustomerState::Entry && IsHeldBack()) {
        return;
    }
    Advance();
    if (controller->State() == CustomerState::Entry) {
        WalkIn();
    } else if (controller->State() == CustomerState::Exit) {
        WalkOut();
    }
}

// Arrival is within 0.1 of the goal and the guest is not moved onto it, so the final spot can be
// slightly off posPointB.
void CustomerBaseMovement::WalkIn() {
    const Vec2 position = QuadraticLerp(spawnPos, posHandleA, posPointB, tAmount);
    objectToMove->SetPosition(position);
    if (glm::distance(position, posPointB) >= nearEnoughIn) {
        return;
    }
    SetEnabled(false);
    if (controller->SetToWait()) {
        controller->SetMainState(CustomerState::Queuing);
    } else {
        controller->ToggleMainMovement(true);
    }
}

// Looks only at guests listed before this one, so two arrivals can never hold each other back and
// the first in the list is never held. With one of them 0.9 away this guest waits; at 1.2 it
// walks. Those who have left the Entry state no longer count.
bool CustomerBaseMovement::IsHeldBack() const {
    // The guests are listed in the order in which they came in.
    for (const Ref<CustomerController>& other : ZDGameManager::CustomerManager()->totalCustomersInScene) {
        if (other == controller) {
            return false;
        }
        if (other && other->State() == CustomerState::Entry && other->Owner().IsActiveInHierarchy() &&
            glm::distance(other->Owner().Position(), objectToMove->Position()) < keepBehind) {
            return true;
        }
    }
    return false;
}

// Needs tAmount back at 0, as OnActivated sets it. With the value left from the way in, close to
// 1, the customer would appear near the street and be reset almost at once.
void CustomerBaseMovement::WalkOut() {
    const Vec2 position = QuadraticLerp(basePosPointB, basePosHandleA, spawnPos, tAmount);
    objectToMove->SetPosition(position);
    if (glm::distance(position, spawnPos) < nearEnoughOut) {
        SetEnabled(false);
        controller->ResetCustomer();
    }
}

} // namespace Zandoro
