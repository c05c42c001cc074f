/*
 * Moves the main camera's object to a room over a given time, one routine at a time. A request is
 * first matched to a room, then replaces the running move. The new move starts from wherever the
 * camera stands, so an interrupted slide carries on without a jump.
 */
#include "shell/camera/CameraMovementController.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

using enum CameraMovementController::CameraPoints;

/// The arrows that lead out of a room.
auto ArrowsAt(CameraMovementController::CameraPoints room) {
    return room == Center ? All : (room == Left ? Right : Left);
}

} // namespace

void CameraMovementController::Describe(Type<CameraMovementController>& type) {
    type.Field("main", &CameraMovementController::main)
        .Field("left", &CameraMovementController::left)
        .Field("right", &CameraMovementController::right)
        .Method("ChangeCamerasPosition", &CameraMovementController::ChangeCamerasPosition);
}

void CameraMovementController::ChangeCamerasPosition(CameraPoints point, float seconds) {
    // An unset room also gives an empty reference, and then a move under way is left running.
    if (RoomAt(point)) {
        // Two routines would both set the position each frame, so the old one ends first.
        move.Stop();
        move = StartRoutine(MoveTo(point, seconds));
    }
}

Ref<Object> CameraMovementController::RoomAt(CameraPoints point) const {
    switch (point) {
    case Center:
        return main;
    case Left:
        return left;
    case Right:
        return right;
    default:
        return {};
    }
}

Routine CameraMovementController::MoveTo(CameraPoints point, float seconds) {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    if (hud) {
        hud->HideArrows(All);
    }
    const Ref<Object> camera = Camera::Main()->Owner();
    const Vec2 start = camera->Position();
    const Vec2 target = RoomAt(point)->Position();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        camera->SetPosition(Lerp(start, target, elapsed / seconds));
    }
    // The last frame can overshoot: steps of 0.3 over 1 second end at 1.2. This sets the exact
    // place, and a duration of 0 skips the loop and jumps here.
    camera->SetPosition(target);
    if (hud) {
        hud->ShowArrows(ArrowsAt(point));
    }
}

} // namespace Zandoro
