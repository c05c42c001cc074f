#include "play/habits/Habits.h"

namespace Play::Habits {

bool ClosePopups(Finger& finger) {
    return finger.Tap("Window/Close");
}

} // namespace Play::Habits
