/*
 * Plays a particle burst with the game's time stopped, to show that it runs on and destroys its
 * object when it ends.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using CanvasParticlesTest = EngineTest;

TEST_F(CanvasParticlesTest, ABurstPlaysOnWhileTheGameIsPausedAndThenDestroysItself) {
    Open(R"(
- name: Screen
  components: {Canvas: {}}
  children:
    - name: Burst
      components:
        CanvasParticles:
          playOnActivate: false
          whenEnded: Destroy
          effect: {burst: 4, lifetime: 0.5}
)");
    const Ref<CanvasParticles> burst = At("Screen/Burst")->Get<CanvasParticles>();
    Wait(1);
    // A burst that has not been played has not ended either, so it must still exist.
    ASSERT_TRUE(burst);
    EXPECT_FALSE(burst->IsPlaying());

    Time::SetScale(0);
    burst->Play();
    Wait(0.4);
    EXPECT_TRUE(burst->IsPlaying());
    // This makes 0.6 seconds in all, past the lifetime of 0.5.
    Wait(0.2);
    Time::SetScale(1);
    EXPECT_FALSE(burst);
}

} // namespace
} // namespace Engine
