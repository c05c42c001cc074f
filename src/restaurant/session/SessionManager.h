#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// Decides when a wave of customers comes. Once the promote bar has called all it may, a deadline is set and counted
/// down; when it passes, the next wave starts a new session. A wave that was left unfinished is started again. A saved
/// deadline further off than the content's wait for a wave cannot have been set by the game (the clock was set back,
/// or the save was edited or spoilt), and is taken as due, so that waves never stop coming.
class SessionManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<SessionManager>& type);
    /// "4:05" or "75:00"; whole days are left out.
    static std::string CountdownText(Engine::TimeSpan remaining);

    Engine::DateTime WaveResetTime() const { return waveResetTime.Value(); }
    void SetWaveResetTime(Engine::DateTime value) { waveResetTime.SetValue(value); }
    int MinutesForWave() const { return minutesForWave.Value(); }
    Engine::DateTime TimeOfExit() const { return timeOfExit.Value(); }
    Engine::DateTime TimeOfStart() const { return timeOfStart.Value(); }
    void SetNewStartTime();
    int CheckMinutesSinceStart() const;
    int CheckMinutesSinceExit() const;

    /// Whether the deadline has passed; one further off than `LongestWait` is made due now, with a warning.
    bool RefillCooldownHasPassed();
    /// The wait for a wave that the content declares: the most that a deadline the game set can be ahead.
    Engine::TimeSpan LongestWait() const;
    /// Puts the deadline `MinutesForWave` ahead.
    void SetRestaurantRefillTime();
    const Engine::Ref<Engine::Object>& PromoteTimer() const { return promoteTimer; }
    /// Shows the countdown and runs it, in place of one that is running.
    void StartCountdown();

    /// Schedules the wave that is due or unfinished, if there is one.
    void SetSessionWavesBehaviour();
    void SetNewWave();
    void ResetVariablesForNewSession();

    void Validate(Engine::Problems& problems) const override;

private:
    void OnStarted() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { NoteExit(); }

    void NoteExit();
    void DropFarDeadline();
    void ScheduleWave();
    void StopCountdown();
    Engine::Routine SetSessionTimer();

    Engine::Ref<Engine::Object> promoteTimer;
    Engine::Ref<Engine::Label> promoteTimerText;
    PersistentVariable<Engine::DateTime> waveResetTime;
    PersistentVariable<int> minutesForWave;
    PersistentVariable<Engine::DateTime> timeOfExit;
    PersistentVariable<Engine::DateTime> timeOfStart;
    PersistentVariable<int> chefCooldownPosition;
    PersistentVariable<bool> managerCollectedMoney;

    /// The wave about to start restarts an unfinished one.
    bool isResetting = false;
    /// A wave is scheduled for a deadline that has passed.
    bool hasStarted = false;
    Engine::RoutineHandle countdown;
};

} // namespace Zandoro
