#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

/// Schedules the reminders that call an absent player back: the next wave, the end of a repair, and 12, 24, 48 and 96
/// hours away. They are made when the game is paused or quits, and all cancelled when it is created or comes back, so
/// that a player who is playing never gets one.
class ZDNotifications final : public Engine::Component {
public:
    static constexpr std::string_view title = "Zandoro";
    static constexpr std::string_view smallIcon = "notifications_box";
    static constexpr std::string_view largeIcon = "Icon_Android";

    static void Describe(Engine::Type<ZDNotifications>& type);

    void SetBasicNotifications();
    void SchudleNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                             const std::string& largeIcon, int seconds, const std::string& type,
                             const std::string& description) const;
    /// The channel's id: "ChID_" and the type.
    static std::string CreateChannels(const std::string& type, const std::string& description);
    static std::string GetLexoraText(std::string_view key);
    void SetCustomNotification(const std::string& variableGuid, const std::string& message, const std::string& title,
                               const std::string& id, const std::string& soundName) const;

    /// Whole seconds from now to `moment`, in 32 bits: the smallest one for the smallest date.
    static int SecondsUntil(Engine::DateTime moment, Engine::DateTime now);

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    /// Reports a tutorial step reached since the last report.
    static void SendTutorialFunnel();

    std::string RandomText(const Engine::List<std::string>& keys) const;

    Engine::List<std::string> hoursKeys{"Notification_12", "Notification_24", "Notification_48", "Notification_96"};
    Engine::List<std::string> waveKeys{"Notification_Wave_A", "Notification_Wave_B", "Notification_Wave_C",
                                       "Notification_Wave_D"};
    Engine::List<std::string> brokenKeys{"Notification_Broken_A", "Notification_Broken_B", "Notification_Broken_C",
                                         "Notification_Broken_D"};
    std::string baID = "broken_activity_timer";
    /// The session manager's refill deadline of the next wave.
    PersistentVariable<Engine::DateTime> waveDeadline;
    /// When the running repair ends; none while no repair is in the game.
    PersistentVariable<Engine::DateTime> repairEnd;
};

} // namespace Zandoro
