#include "play/Autoplay.h"

#include "framework/NTimeManager.h"
#include "play/Session.h"
#include "play/Words.h"
#include "play/habits/Habits.h"
#include "play/habits/Wishes.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"

namespace Play {

using namespace Engine;

namespace {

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
    Count();
    while (session.SecondsPlayed() < start + seconds) {
        if (TakeTurn()) {
            lastBusy = session.SecondsPlayed();
        } else if (MayLeave(session.SecondsPlayed() - lastBusy) && pace.leavesWhenIdle) {
            secondsAway += GoAway();
            lastBusy = session.SecondsPlayed();
        }
        session.Wait(pace.secondsBetweenTurns);
        if (Count()) {
            session.Wait(pace.secondsAfterWave);
        }
        WatchProgress();
    }
    PutDown();
    Count();
    out << fmt::format("autoplay: {:.0f} s in the game, {:.0f} s away; {} waves, {} guests, {} coins earned, {} "
                       "purchases\n",
                       session.SecondsPlayed() - start, secondsAway, tally.waves, tally.guests, tally.coins,
                       tally.purchases);
}

bool Autoplay::Count() {
    using Zandoro::CurrencyType;
    // Purchases only take money, and everything else only brings it: a wave's takings, a gift, a claimed list.
    const auto follow = [this](std::optional<int>& last, int now, bool earns) {
        if (last && now > *last && earns) {
            tally.coins += now - *last;
        } else if (last && now < *last) {
            ++tally.purchases;
        }
        last = now;
    };
    follow(lastCoins, Wishes::Balance(CurrencyType::Coins), true);
    follow(lastCash, Wishes::Balance(CurrencyType::Cash), false);

    const Engine::Ref<Zandoro::CustomerManager> customers = Zandoro::ZDGameManager::CustomerManager();
    if (!customers) {
        return false;
    }
    std::set<const Zandoro::CustomerController*> nowSeated;
    for (const Engine::Ref<Zandoro::CustomerController>& customer : customers->totalCustomersInScene) {
        if (customer->State() == Zandoro::CustomerState::Sitting) {
            nowSeated.insert(customer.Get());
            tally.guests += !seated.contains(customer.Get());
        }
    }
    seated = std::move(nowSeated);
    const bool wave = customers->IsWave();
    const bool ended = lastWave == true && !wave;
    tally.waves += lastWave == false && wave;
    lastWave = wave;
    return ended;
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
    Finger finger(session, pace);
    return std::ranges::any_of(habits, [&](Habit habit) { return (shops || habit != Habits::Shop) && habit(finger); });
}

void Autoplay::PutDown() {
    for (int turn = 0; turn < mostTidyTurns; ++turn) {
        Finger finger(session, pace);
        if (std::ranges::none_of(tidyHabits, [&finger](Habit habit) { return habit(finger); })) {
            return;
        }
        session.Wait(pace.secondsBetweenTurns);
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
