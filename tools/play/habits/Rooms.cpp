#include "play/habits/Rooms.h"

#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/session/SideRoomController.h"
#include "shell/hud/MainHudController.h"

namespace Play::Rooms {

using namespace Zandoro;

namespace {

/// Half a room's width: the side rooms begin beyond it.
constexpr float halfRoom = 8.8F;

} // namespace

Room Of(const Engine::Object& object) {
    const float x = object.Position().x;
    if (x < -halfRoom) {
        return Room::Left;
    }
    return x > halfRoom ? Room::Right : Room::Center;
}

bool IsOpen(Room room) {
    return room == Room::Center || !ZDGameManager::SideRoom()->IsLocked(room);
}

Room InView() {
    return ZDGameManager::MainHud()->CameraPosition();
}

bool GoTo(Finger& finger, Room room) {
    const Room here = InView();
    if (here == room) {
        return false;
    }
    if (ZDGameManager::IsDecorationModeOn()) {
        return finger.Tap(">OnClickDecorationButton");
    }
    // From a side room every way leads through the main room.
    const Room next = here == Room::Center ? room : Room::Center;
    const bool toTheLeft = next == Room::Left || here == Room::Right;
    return finger.Tap(toTheLeft ? ">OnClickLeftArrow" : ">OnClickRightArrow");
}

} // namespace Play::Rooms
