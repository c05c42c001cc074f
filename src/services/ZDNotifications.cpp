/*
 * Turns game deadlines and fixed absences into platform notifications when the game is paused or
 * quits, and cancels them when it is created or resumed. `SetBasicNotifications` starts from a
 * clean slate, respects the player's switch, then passes each reminder to `SchudleNotification`,
 * which registers a channel before scheduling on it. Deadlines are measured against
 * `NTimeManager`, but fire times are set on `Clock`, so only the remaining time is carried from
 * one to the other. Pausing and quitting also report tutorial progress.
 */
#include "services/ZDNotifications.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "platform/Notifications.h"
#include "services/NotificationManager.h"
#include "services/analytics/ZDAnalytics.h"

namespace Zandoro {
namespace {

using namespace Engine;

struct Absence {
    int seconds;
    std::string_view type;
    std::string_view description;
};

// Paired by index with `hoursKeys`, so the order matters: the first entry, 43200 seconds or 12
// hours, takes its text from the first key. A type also becomes part of the channel id.
constexpr std::array absences{
    Absence{43200, "daily_notify_1", "send notify for after 12 hrs"},
    Absence{86400, "daily_notify_2", "send notify for after 24 hrs"},
    Absence{172800, "daily_notify_3", "send notify for after 48 hrs"},
    Absence{345600, "daily_notify_4", "send notify for after 96 hrs"},
};

// Goes through the manager when there is one, and straight to the platform otherwise, so
// cancelling doesn't depend on the manager being present.
void CancelAll() {
    if (const Ref<NotificationManager> manager = Orvik::Notifications()) {
        manager->CancelNotifications();
    } else {
        Platform::Notifications::Current().CancelAll();
    }
}

} // namespace

void ZDNotifications::Describe(Type<ZDNotifications>& type) {
    type.Field("hoursKeys", &ZDNotifications::hoursKeys)
        .Field("waveKeys", &ZDNotifications::waveKeys)
        .Field("brokenKeys", &ZDNotifications::brokenKeys)
        .Field("baID", &ZDNotifications::baID)
        .Field("waveDeadline", &ZDNotifications::waveDeadline)
        .Field("repairEnd", &ZDNotifications::repairEnd)
        .Method("SetBasicNotifications", &ZDNotifications::SetBasicNotifications);
}

int ZDNotifications::SecondsUntil(DateTime moment, DateTime now) {
    const double seconds = std::floor((moment - now).TotalSeconds());
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined behaviour. Rounding is downward: 90.7 gives 90 and -0.5 gives -1.
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ZDNotifications::OnCreated() {
    CancelAll();
}

void ZDNotifications::OnPause(bool paused) {
    Log::Info("Game Paused {}", paused);
    if (paused) {
        SendTutorialFunnel();
        SetBasicNotifications();
    } else {
        CancelAll();
    }
}

// Repeats the steps of a pause, so quitting without one still leaves the reminders behind. After a
// pause, the second run replaces the first one's reminders.
void ZDNotifications::OnQuit() {
    SendTutorialFunnel();
    SetBasicNotifications();
}

// The sign of "FTUE" marks whether a step was reported: -3 means step 3 is waiting. It is stored
// as 3 and sent, and the next pause finds 3 and sends nothing.
void ZDNotifications::SendTutorialFunnel() {
    const int step = Preferences::GetInt("FTUE");
    if (step >= 0) {
        return;
    }
    const int reached = -step;
    Preferences::SetInt("FTUE", reached);
    ZDAnalytics::Send("FTUE", {{"tutorialPart", reached}});
    ZDAnalytics::Attribute(AttributionKeys::KeysFile::FTUE_Android, {{"tutorialPart", std::to_string(reached)}});
}

std::string ZDNotifications::RandomText(const List<std::string>& keys) const {
    // An empty list gives an empty text, without a random draw or a lookup.
    return keys.empty() ? std::string() : GetLexoraText(keys[Random::Range(0, keys.Count())]);
}

void ZDNotifications::SetBasicNotifications() {
    Log::Info("{} - SetBasicNotifications", Owner().Name());
    // Comes before the switch is read, so turning reminders off also clears those already
    // scheduled, and repeated calls don't pile up duplicates.
    CancelAll();
    if (Preferences::GetInt(NotificationManager::switchKey, 1) == 0) {
        return;
    }
    const std::string name(title);
    const std::string small(smallIcon);
    const std::string large(largeIcon);
    const DateTime now = NTimeManager::CurrentTime();

    const DateTime wave = waveDeadline.Value();
    // The smallest date stands for no deadline and maps to the smallest int, as `SecondsUntil`
    // would clamp it.
    const int toWave = wave == DateTime::Min() ? std::numeric_limits<int>::min() : SecondsUntil(wave, now);
    SchudleNotification(name, RandomText(waveKeys), small, large, toWave, "new_wave", "send notify for a new wave");

    // No running repair counts as 0 seconds and a finished one as 0 or less, so neither gets a
    // reminder.
    if (const int toRepair = repairEnd.IsSet() ? SecondsUntil(repairEnd.Value(), now) : 0; toRepair > 0) {
        SchudleNotification(name, RandomText(brokenKeys), small, large, toRepair, baID,
                            "send notification when activity is repaired");
    }
    // Stops at the shorter list: with two keys in `hoursKeys`, only the 12 and 24 hour reminders
    // are made.
    for (std::size_t index = 0; index < absences.size() && index < hoursKeys.size(); ++index) {
        const Absence& absence = absences[index];
        SchudleNotification(name, GetLexoraText(hoursKeys[index]), small, large, absence.seconds,
                            std::string(absence.type), std::string(absence.description));
    }
}

void ZDNotifications::SchudleNotification(const std::string& title, const std::string& text,
                                          const std::string& smallIcon, const std::string& largeIcon, int seconds,
                                          const std::string& type, const std::string& description) const {
    const std::string channel = CreateChannels(type, description);
    // `seconds` is a distance from now, not a moment, and is added to the platform-side clock
    // here.
    Platform::Notifications::Current().Schedule({.title = title,
                                                 .text = text,
                                                 .smallIcon = smallIcon,
                                                 .largeIcon = largeIcon,
                                                 .color = "#ffffff",
                                                 .fireTime = Clock::Current().Now() + TimeSpan::FromSeconds(seconds)},
                                                channel);
}

// The id must be registered before a notification names it: type "new_wave" gives "ChID_new_wave".
std::string ZDNotifications::CreateChannels(const std::string& type, const std::string& description) {
    const std::string id = "ChID_" + type;
    Platform::Notifications::Current().RegisterChannel({.id = id, .name = type, .description = description});
    return id;
}

std::string ZDNotifications::GetLexoraText(std::string_view key) {
    const std::string text = Localization::Get(key);
    Log::Info("NOTIFICATION: {}", text);
    return text;
}

void ZDNotifications::SetCustomNotification(const std::string& variableGuid, const std::string& message,
                                            const std::string& title, const std::string& id,
                                            const std::string& soundName) const {
    Log::Info("SetCustomNotification: {}, {}", id, message);
    const std::optional<Guid> guid = Guid::Parse(variableGuid);
    // Text that isn't a valid id ends the call before any saved variable is read.
    if (!guid) {
        return;
    }
    const DateTime when = SaveManager::GetPersistentVariable<DateTime>(*guid);
    const Ref<NotificationManager> manager = Orvik::Notifications();
    // Only a moment still ahead is scheduled. The time left by `NTimeManager` is then added to
    // `Clock`: with 10 minutes left, it fires 10 minutes from the `Clock` time.
    if (manager && when > NTimeManager::CurrentTime()) {
        manager->CreateNotification(Clock::Current().Now() + (when - NTimeManager::CurrentTime()), message, title, id,
                                    soundName);
    }
}

} // namespace Zandoro
