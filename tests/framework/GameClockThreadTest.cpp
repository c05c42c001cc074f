#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/RunLocal.h"
#include "engine/core/VirtualClock.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"

#include <gtest/gtest.h>

#include <thread>

namespace Zandoro {
namespace {

using namespace Engine;

/// Counts its rings, which must all come on the thread that runs the frames.
struct Bell final : Tracked {
    void Ring() {
        EXPECT_EQ(std::this_thread::get_id(), frames);
        ++rings;
    }

    std::thread::id frames = std::this_thread::get_id();
    int rings = 0;
};

TEST(GameClockThreads, TasksThatFallDueOnAWorkerRingInTheFrames) {
    constexpr int tasks = 300;
    RunLocalBase::EndAll();
    VirtualClock clock;
    Clock::Install(&clock);
    {
        const Files::TemporaryFolder content;
        Application application({content.Path()});
        const Ref<NTimeManager> manager = Object::Create("Clock")->Add<NTimeManager>();
        Bell bell;
        // The clock races ahead on this thread, so the timers keep expiring while tasks are made and run.
        const std::jthread worker([&clock](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                clock.Advance(TimeSpan::FromMilliseconds(250));
                std::this_thread::yield();
            }
        });
        for (int task = 0; task < tasks; ++task) {
            manager->ScheduleNewTask({&bell, &Bell::Ring}, clock.Now().AddSeconds(1 + task % 4));
            application.Frame(0);
        }
        for (int frame = 0; frame < 1'000'000 && bell.rings < tasks; ++frame) {
            application.Frame(0);
            std::this_thread::yield();
        }
        EXPECT_EQ(bell.rings, tasks);
    }
    Clock::Install(nullptr);
    RunLocalBase::EndAll();
}

} // namespace
} // namespace Zandoro
