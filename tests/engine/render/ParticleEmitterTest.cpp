/*
 * Plays emitters on the test's own clock, checking when they end and what happens then.
 */
#include "engine/render/ParticleEmitter.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using ParticleEmitters = EngineTest;

TEST_F(ParticleEmitters, AnEffectEndsWithItsLastPartAndCanDestroyItself) {
    Open(R"(
- name: Pop
  components: {ParticleEmitter: {effect: {burst: 3, lifetime: 0.5}, whenEnded: Destroy}}
  children: [{name: Smoke, components: {ParticleEmitter: {effect: {rate: 5, duration: 1, lifetime: 1}}}}]
)");
    const Ref<ParticleEmitter> pop = At("Pop")->Get<ParticleEmitter>();
    int ends = 0;
    pop->ended.Add(pop.Get(), [&] { ++ends; });

    // Smoke gives off particles for 1 s and each lives 1 s, so the whole effect lasts 2 s, well
    // past Pop's own 0.5 s.
    Wait(1.9);
    EXPECT_TRUE(pop->IsPlaying());
    Wait(0.2);
    // The reference turns empty once the object has destroyed itself.
    EXPECT_FALSE(pop);
    EXPECT_EQ(ends, 1);
}

TEST_F(ParticleEmitters, ALoopPlaysUntilStopped) {
    Open("- {name: Steam, components: {ParticleEmitter: {effect: {rate: 5, loop: true}, playOnActivate: false}}}");
    const Ref<ParticleEmitter> steam = At("Steam")->Get<ParticleEmitter>();
    EXPECT_FALSE(steam->IsPlaying());

    steam->Play();
    Wait(5);
    steam->Stop();
    // Stopping ends only the births; the last particles live out their second.
    Wait(0.9);
    EXPECT_TRUE(steam->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(steam->IsPlaying());
}

} // namespace
} // namespace Engine
