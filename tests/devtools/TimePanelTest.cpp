#include "devtools/panels/TimeTest.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Label.h"
#include "framework/NTimeManager.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

using TimePanel = GameTest;

// The panel is how a developer tries the clock, most often while it is moved.
TEST_F(TimePanel, RingsFiveSecondsLaterOnAMovedClock) {
    Open(R"(
- name: Panel
  components: {Orvik: {timeManager: .}, NTimeManager: {}, Label: {}, TimeTest: {feedback: .}}
)");
    Frame();
    const auto feedback = At("Panel")->Get<Engine::Label>();
    for (const int hours : {2, -3}) {
        NTimeManager::OverwriteCurrentTime(Engine::TimeSpan::FromHours(hours));
        feedback->SetText("");
        At("Panel")->Get<TimeTest>()->SetTimer();
        Wait(4.5);
        EXPECT_EQ(feedback->Text(), "") << hours;
        EXPECT_TRUE(Engine::Preferences::HasKey("TIME_MANAGER_TEST")) << hours;
        Wait(1);
        EXPECT_EQ(feedback->Text(), "Time Up") << hours;
        EXPECT_FALSE(Engine::Preferences::HasKey("TIME_MANAGER_TEST")) << hours;
    }
}

} // namespace
} // namespace Zandoro
