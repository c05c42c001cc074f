/*
 * Drives the reminder schedule with hand-made times and records what it would show. Scheduling
 * alone shows nothing; DeliverDue gets the current time from the test, so no clock is involved.
 */
#include "platform/local/LocalNotifications.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// Sees what would reach the desktop.
struct Desktop final : LocalNotifications {
    void Show(const Notification& notification, const Channel& channel) override {
        shown.push_back(channel.id + ": " + notification.text);
    }
    std::vector<std::string> shown;
};

using TheReminders = EngineTest;

TEST_F(TheReminders, ReachTheDesktopOnceWhenDueAndRepeatOnlyWhenAsked) {
    const DateTime noon = DateTime::Parse("2027-03-01 12:00:00").value();
    Desktop desktop;
    desktop.RegisterChannel({.id = "ChID_new_wave", .name = "new_wave"});
    desktop.RegisterChannel({.id = "daily_notify", .name = "daily"});
    desktop.Schedule({.text = "Customers!", .fireTime = noon + TimeSpan::FromMinutes(10)}, "ChID_new_wave");
    // Already five minutes late when scheduled, so the first delivery brings it.
    desktop.Schedule({.text = "Late", .fireTime = noon - TimeSpan::FromMinutes(5)}, "ChID_new_wave");
    desktop.Schedule(
        {.text = "Daily", .fireTime = noon + TimeSpan::FromMinutes(1), .repeatInterval = TimeSpan::FromDays(1)},
        "daily_notify");

    desktop.DeliverDue(noon);
    EXPECT_THAT(desktop.shown, ElementsAre("ChID_new_wave: Late"));
    desktop.DeliverDue(noon + TimeSpan::FromMinutes(10));
    desktop.DeliverDue(noon + TimeSpan::FromMinutes(11));
    // Both came with the delivery at 12:10, in the order of scheduling although the daily one was
    // due first. The call at 12:11 adds nothing.
    EXPECT_THAT(desktop.shown, ElementsAre("ChID_new_wave: Late", "ChID_new_wave: Customers!", "daily_notify: Daily"));

    // Three days away bring one daily reminder, not three, and the next comes a day after the last.
    desktop.shown.clear();
    desktop.DeliverDue(noon + TimeSpan::FromDays(3) + TimeSpan::FromMinutes(2));
    desktop.DeliverDue(noon + TimeSpan::FromDays(3) + TimeSpan::FromHours(23));
    EXPECT_THAT(desktop.shown, ElementsAre("daily_notify: Daily"));
    // The last reminder was shown at 12:02 but is due again at 12:01, so the day is counted from
    // the planned time and not from the delivery.
    desktop.DeliverDue(noon + TimeSpan::FromDays(4) + TimeSpan::FromMinutes(1));
    EXPECT_THAT(desktop.shown, ElementsAre("daily_notify: Daily", "daily_notify: Daily"));

    desktop.CancelAll();
    desktop.DeliverDue(noon + TimeSpan::FromDays(30));
    // Still the two from before, as cancelling also ends the repetition.
    EXPECT_EQ(desktop.shown.size(), 2U);
}

} // namespace
} // namespace Platform
