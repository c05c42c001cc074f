/*
 * Walks four legs, out and back on the first curve and then on the second, with both curves
 * starting from startPos. OnFrame switches from out to back, FinishCurve from one curve to the
 * next, and after the last leg the component turns itself off and reports to
 * CoinDropperController.
 */
#include "restaurant/customers/CoinDropperMovement.h"

#include "engine/scene/Object.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/CoinDropperController.h"
#include "restaurant/customers/Walker.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float nearEnough = 0.1F;

} // namespace

void CoinDropperMovement::Describe(Type<CoinDropperMovement>& type) {
    type.Base<BasicSplineMovement>()
        .State("moveLeft", &CoinDropperMovement::moveLeft)
        .State("moveBack", &CoinDropperMovement::moveBack);
}

// Needs a moveSpeed above 0, since tAmount would otherwise stay at 0 and the walker at its start.
void CoinDropperMovement::StartRound() {
    startPos = Owner().Position();
    TakeCurve(true);
    SetEnabled(true);
}

void CoinDropperMovement::TakeCurve(bool first) {
    const RestaurantManager& room = *RestaurantManager::Current();
    moveLeft = first;
    moveBack = false;
    tAmount = 0;
    handleA = first ? room.HandleA1() : room.HandleB1();
    handleB = first ? room.HandleA2() : room.HandleB2();
    pointB = first ? room.PointA() : room.PointB();
}

// The way back runs the same curve in reverse: at tAmount 0.25 it stands at 0.75 of the curve. A
// leg ends by distance to its goal, not by tAmount, but once tAmount reaches 1 the position is the
// goal itself, so the test is bound to pass.
void CoinDropperMovement::OnFrame() {
    Advance();
    const Vec2 position = CubicLerp(startPos, handleA->Position(), handleB->Position(), pointB->Position(),
                                    moveBack ? 1 - tAmount : tAmount);
    const Vec2 goal = moveBack ? startPos : pointB->Position();
    Owner().SetPosition(position);
    if (glm::distance(position, goal) > nearEnough) {
        // Facing follows the goal's side, so a bend in the curve does not by itself turn the
        // figure.
        Walker::Face(Owner(), goal.x > position.x);
    } else if (moveBack) {
        FinishCurve();
    } else {
        moveBack = true;
        // Progress starts over for the way back, where 1 - 0 puts the walker at the far end it has
        // just reached.
        tAmount = 0;
    }
}

void CoinDropperMovement::FinishCurve() {
    if (moveLeft) {
        TakeCurve(false);
    } else {
        SetEnabled(false);
        Owner().Get<CoinDropperController>()->FinishDroppingCoins();
    }
}

} // namespace Zandoro
