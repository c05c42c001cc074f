#pragma once

#include "engine/core/DateTime.h"
#include "play/habits/Finger.h"

namespace Play {

/// One thing that a sensible player does. It may read the game, but changes it only by taps; false when there was
/// nothing of the kind to do. Autoplay.cpp lists the habits by urgency.
using Habit = bool (*)(Finger& finger);
/// When something that is worth coming back for falls due, by the game's clock.
using Appointment = std::optional<Engine::DateTime> (*)();

namespace Habits {

// PopupHabits.cpp
/// Gives consent, and an adult's age, when the game asks at its start.
bool AnswerAtStart(Finger& finger);
bool ClosePopups(Finger& finger);
/// From decoration mode, the unfolded menu, or a side room.
bool ReturnToFloor(Finger& finger);

// RewardHabits.cpp
bool DismissUnlock(Finger& finger);
/// Goes through the shop to the calendar, and takes the gift without a video.
bool ClaimGift(Finger& finger);
/// Unfolds the checklist only to claim it.
bool ClaimTasks(Finger& finger);

// ShopHabits.cpp
/// Saves up for the cheapest thing that is left to want, in coins and apart from that in cash, and buys it where it
/// is sold: a repair or a look in any open room, a side room, an upgrade of an ingredient or a recipe, or an outfit.
/// It sets out only while the kitchen is not wanted, since customers would wait through a whole spree.
bool Shop(Finger& finger);

// StaffHabits.cpp
/// Walks to an employee who waits to talk, and taps them: the introduction that hires, or a story.
bool MeetStaff(Finger& finger);

// TutorialHabits.cpp
/// Whether a line of dialogue or its answers are on screen, which hold the rest of the game.
bool IsTalking();
/// Reads on when a line of dialogue is shown.
bool ReadDialogue(Finger& finger);
/// Takes the first answer that a dialogue offers.
bool AnswerMenu(Finger& finger);
/// Taps where a hint hand of the tutorial points.
bool FollowHintHands(Finger& finger);

// KitchenHabits.cpp
/// Opens the kitchen when several customers wait, and works through its orders.
bool Cook(Finger& finger);
/// Whether enough customers wait for the kitchen, and the chef is free to open it.
bool KitchenIsWanted();

// FloorHabits.cpp
bool PickUpMoney(Finger& finger);
bool TakeOrders(Finger& finger);
bool TidyUp(Finger& finger);
bool CallCustomers(Finger& finger);
std::optional<Engine::DateTime> NextWave();
/// What keeps the floor from being at rest; empty when nothing does.
std::string BusyOnFloor();
/// What each customer in the room is doing.
std::string CustomersOnFloor();

} // namespace Habits
} // namespace Play
