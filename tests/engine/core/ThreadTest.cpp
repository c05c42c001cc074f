/*
 * Checks timers on a virtual clock and in real time, and preferences that two threads change while
 * they are being written. The fixture ends run-local state around each test and resets the clock.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Timer.h"
#include "engine/core/VirtualClock.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

class Threads : public testing::Test {
protected:
    Threads() {
        RunLocalBase::EndAll();
        // The virtual clock below is a local of its test, so its pointer must not carry over into
        // the next one.
        Clock::Install(nullptr);
    }
    ~Threads() override { RunLocalBase::EndAll(); }
};

TEST_F(Threads, VirtualTimersExpireInOrderAtTheirOwnTimes) {
    VirtualClock clock(DateTime(2027, 3, 1), TimeSpan::FromHours(-5));
    Clock::Install(&clock);
    std::vector<std::string> expired;
    const auto note = [&] { expired.push_back(Clock::Current().Now().ToString("yyyy HH:mm:ss")); };
    Timer restarted(note);
    Timer stopped(note);
    Timer early(note);
    restarted.Start(TimeSpan::FromSeconds(1));
    // The second start replaces the first, so nothing expires at one second.
    restarted.Start(TimeSpan::FromSeconds(5));
    stopped.Start(TimeSpan::FromSeconds(2));
    stopped.Stop();
    early.Start(TimeSpan::FromSeconds(3));

    // Setting the time expires nothing; only the advance does, and each callback sees its own
    // expiry time, not the end of the minute.
    clock.SetNow(DateTime(2030, 1, 1));
    clock.Advance(TimeSpan::FromMinutes(1));
    EXPECT_THAT(expired, testing::ElementsAre("2030 00:00:03", "2030 00:00:05"));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 1, 1, 5, 1));
}

TEST_F(Threads, DestroyingATimerWaitsForItsCallback) {
    Timer distant([] {});
    distant.Start(TimeSpan::Max());
    std::promise<void> begun;
    bool finished = false;
    {
        Timer timer([&] {
            begun.set_value();
            std::this_thread::sleep_for(20ms);
            finished = true;
        });
        timer.Start(TimeSpan::FromMilliseconds(1));
        // Waiting for the callback to begin makes the destructor run during its sleep.
        ASSERT_EQ(begun.get_future().wait_for(10s), std::future_status::ready);
    }
    EXPECT_TRUE(finished);
}

TEST_F(Threads, ATimerCanBeStoppedUnderTheLockItsCallbackTakes) {
    std::mutex mutex;
    int expiries = 0;
    Timer timer([&] {
        const std::scoped_lock lock(mutex);
        ++expiries;
    });
    for (bool enough = false; !enough; std::this_thread::yield()) {
        const std::scoped_lock lock(mutex);
        timer.Start(TimeSpan());
        std::this_thread::sleep_for(100us);
        // The callback may be blocked on this mutex right now, so a Stop that waited for it would
        // deadlock.
        timer.Stop();
        enough = expiries >= 20;
    }
}

TEST_F(Threads, PreferencesTakeChangesFromTwoThreadsWhileTheWriterRuns) {
    const Files::TemporaryFolder folder;
    Preferences::Open(folder.Path());
    const auto countUntilWritten = [&](const char* key) {
        int count = 0;
        for (; !exists(folder.Path() / "preferences.json"); ++count) {
            // Reading and then setting are two calls; no increment is lost because each key
            // belongs to one thread.
            Preferences::SetInt(key, Preferences::GetInt(key) + 1);
        }
        EXPECT_TRUE(Preferences::Commit());
        return count;
    };
    std::future<int> worker = std::async(std::launch::async, countUntilWritten, "worker");
    const int mainCount = countUntilWritten("main");
    const int workerCount = worker.get();

    // Both threads have committed by now, so the counts read back must come from the disk.
    Preferences::Abandon();
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("main"), mainCount);
    EXPECT_EQ(Preferences::GetInt("worker"), workerCount);
}

} // namespace
} // namespace Engine
