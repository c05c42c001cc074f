/*
 * Moves a customer along a seat's curve, forwards to the seat and backwards on the way out; the
 * controller's state picks the direction. Follow must load a curve before the component is
 * enabled. Each walk ends by disabling it and handing control on, to Sitting at the seat or to the
 * base movement at the wait point.
 */
#include "restaurant/customers/CustomerMainMovement.h"

#include "engine/scene/Object.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/Walker.h"

namespace Zandoro {

using namespace Engine;

void CustomerMainMovement::Describe(Type<CustomerMainMovement>& type) {
    type.Base<PathToTable>();
}

void CustomerMainMovement::OnCreated() {
    controller = Owner().Get<CustomerController>();
    objectToMove = Owner();
}

void CustomerMainMovement::Follow(const PathToTable& path) {
    waitPoint = RestaurantManager::Current()->WaitPoint()->Position();
    pointB = path.PointB();
    handleA = path.HandleA();
    handleB = path.HandleB();
    pathIsRight = path.PathIsRight();
    seatIsRight = path.SeatIsRight();
    moveSpeed = path.MoveSpeed();
}

bool CustomerMainMovement::IsLeaving() const {
    return controller->State() == CustomerState::Exit;
}

void CustomerMainMovement::OnActivated() {
    // Someone from the line need not stand at the wait point, so the walk in starts wherever the
    // customer is.
    startPos = Owner().Position();
    tAmount = 0;
    Walker::Face(Owner(), pathIsRight != IsLeaving());
}

void CustomerMainMovement::OnFrame() {
    Advance();
    if (IsLeaving()) {
        WalkFromSeat();
    } else {
        WalkToSeat();
    }
}

void CustomerMainMovement::WalkToSeat() {
    const Vec2 position = CubicLerp(startPos, handleA->Position(), handleB->Position(), pointB->Position(), tAmount);
    objectToMove->SetPosition(position);
    if (position.y <= 0) {
        controller->SetSortingOrder(Walker::orderInRoom);
    }
    if (tAmount >= 1) {
        Walker::Face(Owner(), !seatIsRight);
        // Switched off before Sitting is set: without an order, that call goes straight to Exit
        // and switches this movement on again, which a later SetEnabled(false) would undo.
        SetEnabled(false);
        controller->SetMainState(CustomerState::Sitting);
    }
}

void CustomerMainMovement::WalkFromSeat() {
    objectToMove->SetPosition(
        CubicLerp(pointB->Position(), handleB->Position(), handleA->Position(), waitPoint, tAmount));
    if (tAmount >= 1) {
        controller->SetSortingOrder(Walker::orderAtDoor);
        controller->ToggleBaseMovement(true);
        SetEnabled(false);
    }
}

} // namespace Zandoro
