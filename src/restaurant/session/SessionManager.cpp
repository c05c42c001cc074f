/*
 * Turns a saved deadline into waves. Starting up and regaining focus both lead to
 * SetSessionWavesBehaviour, which schedules the wave that is due or, before the deadline, resumes
 * the countdown and any unfinished wave. A scheduled wave reaches SetNewWave after a short delay,
 * while a countdown that runs out calls it directly; either way the session variables are reset
 * just before the customers start. hasStarted and isResetting carry the decision across the delay,
 * and that reset clears both.
 */
#include "restaurant/session/SessionManager.h"

#include <fmt/core.h>

#include "engine/assets/Checks.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/NTimeManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/session/Promote.h"
#include "restaurant/session/PromoteReminder.h"
#include "services/ads/AdButton.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float waveDelay = 1;
constexpr int firstTapsToPromote = 3;
constexpr int minutesUntilNewStart = 5;
/// Keeps a tick that comes a little late from skipping a second.
constexpr TimeSpan tickAllowance = TimeSpan::FromMilliseconds(100);

int MinutesSince(DateTime time) {
    // The cast drops the fraction: 4.9 minutes count as 4, so a limit of 5 is met only after five
    // full minutes.
    return static_cast<int>((NTimeManager::CurrentTime() - time).TotalMinutes());
}

} // namespace

void SessionManager::Describe(Type<SessionManager>& type) {
    type.Field("promoteTimer", &SessionManager::promoteTimer)
        .Field("promoteTimerText", &SessionManager::promoteTimerText)
        .Field("waveResetTime", &SessionManager::waveResetTime)
        .Field("minutesForWave", &SessionManager::minutesForWave)
        .Field("timeOfExit", &SessionManager::timeOfExit)
        .Field("timeOfStart", &SessionManager::timeOfStart)
        .Field("chefCooldownPosition", &SessionManager::chefCooldownPosition)
        .Field("managerCollectedMoney", &SessionManager::managerCollectedMoney)
        .State("isResetting", &SessionManager::isResetting)
        .State("hasStarted", &SessionManager::hasStarted)
        .Method("SetNewWave", &SessionManager::SetNewWave);
}

void SessionManager::Validate(Problems& problems) const {
    // At 0 a new deadline would equal the present moment and count as passed at once, leaving no
    // wait between waves.
    if (MinutesForWave() <= 0) {
        problems.Add(Origin(), "the minutes between waves must be above 0");
    }
}

std::string SessionManager::CountdownText(TimeSpan remaining) {
    constexpr int minutesPerHour = 60;
    // Hours are folded into the minutes: 2 h 3 min 7 s gives 2 * 60 + 3, so "123:07".
    return fmt::format("{}:{:02}", remaining.Hours() * minutesPerHour + remaining.Minutes(), remaining.Seconds());
}

void SessionManager::SetNewStartTime() {
    timeOfStart.SetValue(NTimeManager::CurrentTime());
}

int SessionManager::CheckMinutesSinceStart() const {
    return MinutesSince(TimeOfStart());
}

int SessionManager::CheckMinutesSinceExit() const {
    return MinutesSince(TimeOfExit());
}

bool SessionManager::RefillCooldownHasPassed() {
    // Comes before the comparison so that a deadline pulled back to now already counts as passed
    // in this same call.
    DropFarDeadline();
    return WaveResetTime() <= NTimeManager::CurrentTime();
}

TimeSpan SessionManager::LongestWait() const {
    // The content's own figure, not the save's, which may be as spoilt as the deadline.
    const auto* declared = minutesForWave.Body();
    return TimeSpan::FromMinutes(declared ? declared->GetDefaultValue<int>() : MinutesForWave());
}

void SessionManager::DropFarDeadline() {
    const DateTime now = NTimeManager::CurrentTime();
    // The comparison is strict: with a declared wait of 30 minutes, a deadline 30 minutes ahead
    // stays and one 31 minutes ahead becomes now.
    if (const DateTime deadline = WaveResetTime(); deadline > now + LongestWait()) {
        Log::Warning("The next wave was saved as due at {}, further off than a wave is ever set; it is due now",
                     deadline.ToString());
        SetWaveResetTime(now);
    }
}

void SessionManager::SetRestaurantRefillTime() {
    SetWaveResetTime(NTimeManager::CurrentTime().AddMinutes(MinutesForWave()));
}

void SessionManager::OnStarted() {
    if (ZDTutorialManager::isTutorialFinished()) {
        SetNewStartTime();
        SetSessionWavesBehaviour();
    }
}

void SessionManager::OnFocus(bool focused) {
    if (!focused) {
        NoteExit();
        return;
    }
    // Measured from the last start time, not from the exit: a return 4 minutes after it keeps the
    // session's start, one after 5 sets a new one.
    if (CheckMinutesSinceStart() >= minutesUntilNewStart) {
        SetNewStartTime();
    }
    if (ZDTutorialManager::isTutorialFinished() && RefillCooldownHasPassed()) {
        if (ZDGameManager::IsCookingStationOn()) {
            ZDGameManager::Instance()->BackToRestaurantAfterFocus();
        }
        ZDGameManager::CustomerManager()->ResetSittingCustomers();
        SetSessionWavesBehaviour();
    }
}

void SessionManager::NoteExit() {
    timeOfExit.SetValue(NTimeManager::CurrentTime());
    // A deadline that has passed is moved a full wait ahead on leaving; one still to come is kept.
    // With a wait of 30 minutes, leaving at 12:00 during a running wave makes it 12:30: a return
    // at 12:10 leaves the seated customers alone, one at 12:40 clears them and starts over.
    if (RefillCooldownHasPassed()) {
        SetRestaurantRefillTime();
    }
}

void SessionManager::SetSessionWavesBehaviour() {
    // hasStarted stays true from scheduling until the reset, so a second call during the delay
    // does nothing.
    if (!ZDTutorialManager::isTutorialFinished() || hasStarted) {
        return;
    }
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    if (RefillCooldownHasPassed()) {
        hasStarted = true;
        // Cleared so that the coming reset takes its full branch and puts the taps and calls back
        // to their starting values.
        hud->AdButton()->SetComesFromAd(false);
        StopCountdown();
        ScheduleWave();
        return;
    }
    if (hud->Promote()->HasCalledAll()) {
        StartCountdown();
    }
    if (!ZDGameManager::CustomerManager()->HasCompletedWave()) {
        // Tells the reset that this is the same wave again, so managerCollectedMoney survives it.
        isResetting = true;
        ScheduleWave();
    }
}

void SessionManager::ScheduleWave() {
    // Drops a call still pending, so that two triggers within the delay start one wave, not two.
    CancelDelayedCalls();
    CallLater(waveDelay, "SetNewWave");
}

void SessionManager::SetNewWave() {
    ResetVariablesForNewSession();
    ZDGameManager::CustomerManager()->StartWave();
}

void SessionManager::ResetVariablesForNewSession() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    const Ref<CustomerManager> customers = ZDGameManager::CustomerManager();
    if (!isResetting) {
        managerCollectedMoney.SetValue(false);
    }
    // A wave that comes from an ad uses up the flag and keeps the taps, the calls and the chef's
    // cooldown position; the next one without an ad resets them.
    if (hud->AdButton()->ComesFromAd()) {
        hud->AdButton()->SetComesFromAd(false);
    } else {
        chefCooldownPosition.SetValue(0);
        customers->SetNewClientAppeared(false);
        hud->Promote()->SetTapsToPromote(firstTapsToPromote);
        hud->Promote()->SetCustomersCalled(0);
        hud->Promote()->SetSessionTimerSet(false);
        hud->AdButton()->SetAdWatched(false);
    }
    hud->Promote()->Reminder()->canShow = false;
    customers->isStoryWave = true;
    isResetting = false;
    hasStarted = false;
}

void SessionManager::StartCountdown() {
    countdown.Stop();
    promoteTimer->SetActive(true);
    ZDGameManager::MainHud()->Promote()->ShowResting(true);
    countdown = StartRoutine(SetSessionTimer());
}

void SessionManager::StopCountdown() {
    countdown.Stop();
    promoteTimer->SetActive(false);
    ZDGameManager::MainHud()->Promote()->ShowResting(false);
}

Routine SessionManager::SetSessionTimer() {
    do {
        // With 61.95 seconds left the allowance makes 62.05 and shows 1:02; without it the text
        // would jump from 1:03 to 1:01.
        promoteTimerText->SetText(CountdownText(WaveResetTime() - NTimeManager::CurrentTime() + tickAllowance));
        co_await Seconds(1);
    } while (!RefillCooldownHasPassed());

    // StopCountdown is not used here because it would also stop the routine that is running this
    // code.
    promoteTimer->SetActive(false);
    ZDGameManager::MainHud()->Promote()->ShowResting(false);
    // If a wave is already scheduled, its delayed call does the reset and the start.
    if (!hasStarted) {
        ZDGameManager::MainHud()->AdButton()->SetComesFromAd(false);
        SetNewWave();
    }
}

} // namespace Zandoro
