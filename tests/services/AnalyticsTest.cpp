/*
 * Tests which analytics events get out, on which channel and in what form, by reading the file
 * that the local services write. Events sent before the service is ready wait in a queue, so most
 * tests start the manager and let a few frames pass before they look. The file holds one JSON
 * record per line, with a channel, an event name and parameters. The last three tests write to it
 * without starting the manager, to examine its size limit and how it recovers from records that
 * were cut off.
 */
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "platform/local/Behaviour.h"
#include "platform/local/EventFile.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalServices.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Zandoro {
namespace {

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class Analytics : public GameTest {
protected:
    // The local services and device have to be installed before Start opens the scene that uses
    // them.
    Analytics() {
        Platform::InstallLocalServices();
        Platform::Device::Install<Platform::LocalDevice>();
    }

    // The fields are put into the scene text as they are, so they must be a flow mapping such as
    // "{usesDatabase: true}". The doubled braces are fmt's way to write single ones.
    void Start(std::string_view fields = "{}") {
        Open(fmt::format("- {{name: Root, components: {{AnalyticsServiceManager: {}}}}}", fields));
    }

    // Reads the file anew on each call, and gives an empty text if nothing was ever written.
    static std::string File() { return Files::Read(Files::DataFolder() / Platform::EventFile::fileName).value_or(""); }

    /// One channel's events, each followed by its value for the parameter if it has one.
    static std::vector<std::string> Sent(std::string_view channel, std::string_view parameter = {}) {
        std::vector<std::string> events;
        for (const std::string& line : Text::Split(File(), '\n')) {
            // Lines that do not parse are passed over, so a broken record would go unnoticed here.
            // That is why some tests also compare the number of line ends.
            if (const auto entry = Json::Parse(line); entry && entry->Find("channel")->text == channel) {
                const Node* value = entry->Find("parameters")->Find(parameter);
                // "First=" means the parameter is there but empty, a bare "First" that the event
                // has none of that name.
                events.push_back(entry->Find("event")->text + (value ? "=" + value->text : ""));
            }
        }
        return events;
    }
};

TEST_F(Analytics, QueuesEventsUntilTheServiceIsReady) {
    Start();
    AnalyticsServiceManager::SendEvents("First");
    ZDAnalytics::Send("Second", {{"Price", 0.1F}});
    // An event without a name is dropped and appears on neither channel.
    ZDAnalytics::Send("", {{"Price", 1}});
    EXPECT_THAT(Sent("service"), IsEmpty());
    Frame(2);
    const std::string id = AnalyticsServiceManager::DeriveUserId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // The queue is sent in its order, but after OnOpenApp, the only one here to carry the id.
    // SendEvents reaches the service alone, while ZDAnalytics also reaches the engine.
    EXPECT_THAT(Sent("service", "userID"), ElementsAre("OnOpenApp=" + id, "First=", "Second="));
    EXPECT_THAT(Sent("engine"), ElementsAre("AppStart", "Second"));
    // The same price goes out once as a number and once as text, and in both as 0.1 rather than
    // with the digits a float gains when widened to double.
    EXPECT_THAT(File(), testing::AllOf(HasSubstr(R"("Price":0.1})"), HasSubstr(R"("Price":"0.1"})")));
}

TEST_F(Analytics, ReadsTheGateOnEveryCall) {
    // Each row has a key, a value that lets events through and one that stops them. A round ends
    // on the open value, so that the next key is tested alone.
    for (const auto& [key, open, closed] :
         {std::tuple("PlayerAge", 16, 15), std::tuple("GDPR_NonConsent", 0, 1), std::tuple("CCPA_NonConsent", 0, 1)}) {
        Preferences::SetInt(key, closed);
        ZDAnalytics::Send("Closed", {});
        Preferences::SetInt(key, open);
        ZDAnalytics::Send("Open", {});
    }
    Start();
    Frame(2);
    // The gate counts at the moment of sending, not when the queue is emptied: no "Closed" turns
    // up later. The engine's events are written at once and so precede AppStart, while the
    // service's wait until after OnOpenApp.
    EXPECT_THAT(Sent("engine"), ElementsAre("Open", "Open", "Open", "AppStart"));
    EXPECT_THAT(Sent("service"), ElementsAre("OnOpenApp", "Open", "Open", "Open"));
}

TEST_F(Analytics, SendsNothingToAServiceThatFailedItsCheck) {
    // Has to be told before Start, because the check runs as the service starts up.
    Platform::Behaviour::Tell("analytics", "fail");
    Start();
    Frame(2);
    AnalyticsServiceManager::SendEvents("Lost");
    EXPECT_TRUE(Logged("UnavailableOther"));
    EXPECT_THAT(Sent("service"), IsEmpty());
}

TEST_F(Analytics, ReportsHowFarTheTutorialGot) {
    // Marks the tutorial as unfinished, so that there is progress to report.
    TutorialManager::Reset(TutorialKeys::FinishTutorial);
    Start();
    Frame(2);
    const auto lookAway = [this] {
        application->Minimize();
        application->Restore();
    };
    lookAway();
    TutorialManager::ForceFinish(TutorialKeys::Cooking);
    lookAway();
    TutorialManager::ForceFinish(TutorialKeys::FinishTutorial);
    lookAway();
    EXPECT_THAT(Sent("service", "complete"),
                ElementsAre("OnOpenApp", "OnFocusApp", "FTUE=false", "OnFocusApp", "FTUE=true", "OnFocusApp"));
    // Finishing Cooking leaves the step at 3; only finishing the whole tutorial brings the
    // completion event, which has no Step and so shows bare.
    EXPECT_THAT(Sent("attribution", "Step"),
                ElementsAre("FTUE_Android=3", "FTUE_Android=3", "Tutorial_Completed_Android"));
    // The file may name the event but must not contain the key's value.
    EXPECT_THAT(File(), testing::Not(HasSubstr(AttributionKeys::KeysFile::FTUE_Android.Value())));
}

TEST_F(Analytics, TakesOnlyItsOwnGroupFromTheDatabaseAndLogsFailedTasks) {
    // The database must exist before Start, which leads to its being read. Of its two groups only
    // Analytics is copied into the preferences.
    ASSERT_TRUE(
        Files::Replace(Files::DataFolder() / "database.json", R"({"Analytics":{"Cohort":"B"},"Other":{"X":"1"}})"));
    Start("{usesDatabase: true, usesMessaging: true}");
    Frame(3);
    EXPECT_EQ(Preferences::GetString("Cohort"), "B");
    EXPECT_FALSE(Preferences::HasKey("X"));
    // Told only after the subscription has gone through, so that just the unsubscribing fails and
    // the log shows both outcomes.
    Platform::Behaviour::Tell("cloud", "fail");
    AnalyticsServiceManager::UnsubscribeNotification("TestTopic");
    Frame(2);
    EXPECT_THAT(
        AnalyticsServiceManager::Instance()->LogText(),
        testing::AllOf(HasSubstr("SubscribeAsync completed"), HasSubstr("UnsubscribeAsync encounted an error.")));
}

TEST_F(Analytics, KeepsItsFileSmallAndInWholeLines) {
    // A hundred records of 10,000 characters make about a megabyte of padding.
    for (int number = 0; number < 100; ++number) {
        ZDAnalytics::SendDirectly("Big", {{"number", number}, {"padding", std::string(10'000, 'x')}});
    }
    EXPECT_LE(File().size(), Platform::EventFile::largestSize);
    // As many readable records as line ends means that trimming never cut through a line; the last
    // one shows that the newest are kept.
    EXPECT_EQ(std::ssize(Sent("engine")), std::ranges::count(File(), '\n'));
    EXPECT_EQ(Sent("engine", "number").back(), "Big=99");
}

TEST_F(Analytics, KeepsOnlyWholeRecordsWhenTheDiskRunsFull) {
    ZDAnalytics::SendDirectly("Before");
    // The file may grow by a few bytes and then no more, as on a disk that has just filled up: the next record goes
    // in by half.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // 20 bytes are too few for a record with 100 characters of padding. Only the soft limit is
    // lowered, since an ordinary process could not raise the hard one again.
    const rlimit full{.rlim_cur = File().size() + 20, .rlim_max = usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead.
    const auto oversized = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    ZDAnalytics::SendDirectly("Lost", {{"padding", std::string(100, 'x')}});
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, oversized);

    ZDAnalytics::SendDirectly("After");
    EXPECT_THAT(Sent("engine"), ElementsAre("Before", "After"));
    // Two line ends show that the half record was removed, not merely closed off with a line end
    // and passed over by Sent.
    EXPECT_EQ(std::ranges::count(File(), '\n'), 2);
}

TEST_F(Analytics, CutsAwayAHalfRecordThatAnEarlierRunLeftAtTheEnd) {
    // As a power cut or an older build leaves it, and as a file of one half record only.
    const std::filesystem::path file = Files::DataFolder() / Platform::EventFile::fileName;
    // Alone in the file, the half record has no earlier line end to cut back to, so the file must
    // be emptied.
    for (const bool withWholeOnes : {true, false}) {
        SCOPED_TRACE(withWholeOnes ? "after whole records" : "alone");
        std::filesystem::remove(file);
        if (withWholeOnes) {
            ZDAnalytics::SendDirectly("Before");
        }
        // The record breaks off inside a key and has no line end; without the cut, "After" would
        // be joined to it and be lost with it.
        ASSERT_TRUE(Files::Replace(file, File() + R"({"time":"2026-01-01T00:00:00Z","channel":"engine","eve)"));
        ZDAnalytics::SendDirectly("After");
        const std::vector<std::string> expected =
            withWholeOnes ? std::vector<std::string>{"Before", "After"} : std::vector<std::string>{"After"};
        EXPECT_EQ(Sent("engine"), expected);
        EXPECT_EQ(std::ranges::count(File(), '\n'), withWholeOnes ? 2 : 1);
        EXPECT_TRUE(File().ends_with("}\n"));
    }
}

} // namespace
} // namespace Zandoro
