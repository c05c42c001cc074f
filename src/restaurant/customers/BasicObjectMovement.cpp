/*
 * Moves an object a step each frame from a coroutine and cancels by number: a walk takes the next
 * value of currentWalk and gives up once that value has changed.
 */
#include "restaurant/customers/BasicObjectMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void BasicObjectMovement::Describe(Type<BasicObjectMovement>& type) {
    type.State("isMoving", &BasicObjectMovement::isMoving);
}

Routine BasicObjectMovement::MoveObject(Ref<Object> objectToMove, Vec2 endPos, float duration, Callback<> OnFinish) {
    const int walk = ++currentWalk;
    isMoving = true;
    const Vec2 startPos = objectToMove->Position();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        objectToMove->SetPosition(Lerp(startPos, endPos, elapsed / duration));
        co_await NextFrame();
        // Checked right after the wait, so a cancelled walk neither moves the object again nor
        // clears isMoving, which may by now belong to a newer walk.
        if (walk != currentWalk) {
            co_return;
        }
    }
    // Lands exactly on the goal however long the last frame was. A duration of 0 skips the loop
    // and comes straight here.
    objectToMove->SetPosition(endPos);
    // First, since the callback may start the next walk.
    isMoving = false;
    OnFinish();
}

void BasicObjectMovement::MoveTo(Vec2 endPos, float duration, Callback<> OnFinish) {
    StartRoutine(MoveObject(Owner(), endPos, duration, std::move(OnFinish)));
}

void BasicObjectMovement::Stop() {
    ++currentWalk;
    isMoving = false;
}

} // namespace Zandoro
