#pragma once

#include "play/habits/Finger.h"
#include "shell/camera/CameraMovementController.h"

namespace Play::Rooms {

/// The main room, or the side room to its left or right.
using Room = Zandoro::CameraMovementController::CameraPoints;

/// The room that an object of the restaurant stands in.
Room Of(const Engine::Object& object);
/// The main room always; a side room once it is bought.
bool IsOpen(Room room);
/// The room that the camera shows.
Room InView();
/// One tap on the way to the room: out of decoration mode, then along the arrows. False when it is in view, or the way
/// is not open yet.
bool GoTo(Finger& finger, Room room);

} // namespace Play::Rooms
