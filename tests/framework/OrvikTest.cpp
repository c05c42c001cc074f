/*
 * Checks that the static accessors of Orvik find a living service root, and that a root with unset
 * managers still starts.
 */
#include "framework/Orvik.h"

#include "framework/NTimeManager.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

using ServiceRoot = GameTest;

TEST_F(ServiceRoot, IsFoundAgainAfterItWasDestroyed) {
    EXPECT_FALSE(Orvik::TimeManager());
    Open(R"(
- {name: First, components: {Orvik: {timeManager: .}, NTimeManager: {}}}
- {name: Second, components: {Orvik: {timeManager: .}, NTimeManager: {}}})");
    EXPECT_EQ(Orvik::TimeManager(), At("First")->Get<NTimeManager>());
    // The accessor must not hold on to the destroyed root, but turn to the second one.
    Engine::Destroy(At("First"));
    EXPECT_EQ(Orvik::TimeManager(), At("Second")->Get<NTimeManager>());
}

TEST_F(ServiceRoot, GoesOnPastAMissingManager) {
    Open("- {name: Root, components: {Orvik: {}}}");
    Frame();
    EXPECT_TRUE(Logged("Set PopupNavigationController instance in the varible popUpManager on the Orvik prefab."));
    // A second message shows that the start went on past the first missing manager.
    EXPECT_TRUE(Logged("iapManager"));
}

} // namespace
} // namespace Zandoro
