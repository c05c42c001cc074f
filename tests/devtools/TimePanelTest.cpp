/*
 * Drives two developer panels against the game clock while it is shifted by some hours: one sets a
 * five-second timer and reports when it rings, the other prints the game time and its offset. Both
 * tests move the clock with OverwriteCurrentTime, let test time pass and read a label.
 */
#include "devtools/panels/TimeTest.h"
#include "devtools/popup/TimeDebug.h"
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
        // Clears the "Time Up" that the first round leaves, which would fail the second round's
        // check at 4.5 seconds.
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

TEST_F(TimePanel, ShowsTheGameTimeWithItsOffset) {
    Open("- {name: Clock, components: {Label: {}, TimeDebug: {DateTime: .}}}");
    const auto label = At("Clock")->Get<Engine::Label>();
    for (const auto& [hours, shown] :
         std::vector<std::pair<int, std::string>>{{0, "2027/03/01 12:00:00 (00:00:00)"},
                                                  {24, "2027/03/02 12:00:00 (+1.00:00:00)"},
                                                  {-3, "2027/03/01 09:00:00 (-03:00:00)"}}) {
        NTimeManager::OverwriteCurrentTime(Engine::TimeSpan::FromHours(hours));
        // The three waits add up to 0.3 seconds, so the shown seconds are still 00.
        Wait(0.1);
        // Whatever follows the offset in the label is left out of the comparison.
        EXPECT_EQ(label->Text().substr(0, shown.size()), shown) << hours;
    }
}

} // namespace
} // namespace Zandoro
