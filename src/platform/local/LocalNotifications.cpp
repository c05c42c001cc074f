/*
 * Holds the reminders in memory and rewrites the whole text file when they change. The caller of
 * DeliverDue supplies the time; what has come due goes to the virtual Show and is then dropped or
 * moved to its next time. A channel must be registered before a reminder can be scheduled on it.
 */
#include "platform/local/LocalNotifications.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Platform {

using namespace Engine;

void LocalNotifications::RegisterChannel(const Channel& channel) {
    channels[channel.id] = channel;
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    if (!channels.contains(channelId)) {
        Log::Warning("A reminder on the unknown channel {} is dropped", channelId);
        return;
    }
    scheduled.push_back({notification, channelId});
    Log::Info("Reminder on {} at {}: {}", channelId, notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss"),
              notification.text);
    Write();
}

void LocalNotifications::CancelAll() {
    if (!scheduled.empty()) {
        Log::Info("Reminders cancelled: {}", scheduled.size());
    }
    scheduled.clear();
    Write();
}

void LocalNotifications::DeliverDue(DateTime now) {
    bool changed = false;
    // The step is left to the branches, because erase already returns the next element.
    for (auto each = scheduled.begin(); each != scheduled.end();) {
        Notification& notification = each->notification;
        if (notification.fireTime > now) {
            ++each;
            continue;
        }
        changed = true;
        // The lookup finds its channel, since Schedule admits only registered ones and none is
        // ever removed. Show runs before `fireTime` moves, so it sees the time that fell due.
        Show(notification, channels[each->channelId]);
        const std::optional<TimeSpan> repeat = notification.repeatInterval;
        // An interval of zero or less counts as no repeat; zero would otherwise be a divisor
        // below.
        if (repeat && *repeat > TimeSpan()) {
            // Missed repeats are not made up for: the next one still to come is kept.
            const std::int64_t missed = (now - notification.fireTime).Ticks() / repeat->Ticks() + 1;
            // Due at 10:00, hourly, and now 12:30: two whole intervals have passed, plus one makes
            // three, so the next is 13:00. At exactly 12:00 it is 13:00 as well, always later than
            // `now`.
            notification.fireTime += TimeSpan::FromTicks(repeat->Ticks() * missed);
            ++each;
        } else {
            each = scheduled.erase(each);
        }
    }
    if (changed) {
        Write();
    }
}

void LocalNotifications::Show(const Notification& notification, const Channel& channel) {
    Log::Info("Reminder shown on {}: {}", channel.id, notification.text);
}

void LocalNotifications::Write() const {
    std::string text;
    for (const Scheduled& each : scheduled) {
        text += each.notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss") + '\t' + each.channelId + '\t' +
                each.notification.title + '\t' + each.notification.text + '\n';
    }
    (void)Files::Replace(Files::DataFolder() / "notifications.txt", text);
}

} // namespace Platform
