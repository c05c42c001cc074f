#include "play/Autoplay.h"

#include "framework/NTimeManager.h"
#include "play/Session.h"
#include "play/Words.h"
#include "play/habits/Habits.h"

namespace Play {

using namespace Engine;

namespace {

constexpr double secondsBetweenTurns = 0.3;
constexpr double secondsOfPatience = 30;
constexpr double secondsUntilStuck = 60;
/// Longer than any dialogue, or any visit to the kitchen.
constexpr double secondsWithoutProgress = 240;
constexpr double shortestAbsence = 1;

/// The most urgent first.
// clang-format off
constexpr std::array habits{
    Habits::AnswerAtStart,
    Habits::DismissUnlock,
    Habits::ClaimGift,
    Habits::MeetStaff,
    Habits::Shop,
    Habits::ClosePopups,
    Habits::ReturnToFloor,
    Habits::ClaimTasks,
    Habits::AnswerMenu,
    Habits::ReadDialogue,
    Habits::FollowHintHands,
    Habits::Cook,
    Habits::PickUpMoney,
    Habits::TakeOrders,
    Habits::TidyUp,
    Habits::CallCustomers,
};

/// What it comes back for.
constexpr std::array appointments{
    Habits::NextWave,
};

/// How it puts the game down when its time is up: nothing of its own left open over the floor.
constexpr std::array tidyHabits{
    Habits::DismissUnlock,
    Habits::ClosePopups,
    Habits::ReturnToFloor,
};
// clang-format on

/// Enough for an overlay, a chooser over decoration mode, and the way back from a side room.
constexpr int mostTidyTurns = 10;

/// It waits for a floor that is still busy, such as one on which a wave is just walking in; but not for ever.
bool MayLeave(double secondsUnoccupied) {
    if (secondsUnoccupied < secondsOfPatience) {
        return false;
    }
    const std::string busy = Habits::BusyOnFloor();
    if (!busy.empty() && secondsUnoccupied >= secondsUntilStuck) {
        throw ScriptError(fmt::format("there has been nothing to do for {} s, yet {}", secondsUntilStuck, busy));
    }
    return busy.empty();
}

} // namespace

void Autoplay::Play(double seconds, std::ostream& out) {
    const double start = session.SecondsPlayed();
    double lastBusy = start;
    double secondsAway = 0;
    while (session.SecondsPlayed() < start + seconds) {
        if (TakeTurn()) {
            lastBusy = session.SecondsPlayed();
        } else if (MayLeave(session.SecondsPlayed() - lastBusy)) {
            secondsAway += GoAway();
            lastBusy = session.SecondsPlayed();
        }
        session.Wait(secondsBetweenTurns);
        WatchProgress();
    }
    PutDown();
    out << fmt::format("autoplay: {:.0f} s in the game, {:.0f} s away\n", session.SecondsPlayed() - start, secondsAway);
}

void Autoplay::WatchProgress() {
    if (std::string floor = Habits::CustomersOnFloor(); floor != lastFloor) {
        lastFloor = std::move(floor);
        lastProgress = session.SecondsPlayed();
    } else if (session.SecondsPlayed() - lastProgress >= secondsWithoutProgress) {
        throw ScriptError(fmt::format("no customer has come, eaten or gone for {} s", secondsWithoutProgress));
    }
}

bool Autoplay::TakeTurn() {
    Finger finger(session);
    return std::ranges::any_of(habits, [&](Habit habit) { return (shops || habit != Habits::Shop) && habit(finger); });
}

void Autoplay::PutDown() {
    for (int turn = 0; turn < mostTidyTurns; ++turn) {
        Finger finger(session);
        if (std::ranges::none_of(tidyHabits, [&finger](Habit habit) { return habit(finger); })) {
            return;
        }
        session.Wait(secondsBetweenTurns);
    }
    throw ScriptError(
        fmt::format("after {} turns of tidying up, something is still open over the floor", mostTidyTurns));
}

double Autoplay::GoAway() {
    std::optional<DateTime> first;
    for (const Appointment appointment : appointments) {
        if (const auto due = appointment(); due && (!first || *due < *first)) {
            first = due;
        }
    }
    const double wait = first ? (*first - Zandoro::NTimeManager::CurrentTime()).TotalSeconds() : 0;
    const double seconds = std::max(std::ceil(wait), shortestAbsence);
    session.Away(seconds);
    return seconds;
}

} // namespace Play
