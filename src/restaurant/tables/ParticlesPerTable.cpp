/*
 * Plays a table's three effects, creating each one under the table when it is first needed. Eating
 * is counted by customer, so one shared effect runs from the first to the last of them; the wiping
 * effects are played once per wipe.
 */
#include "restaurant/tables/ParticlesPerTable.h"

#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/render/ParticleEmitter.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view eatingEffect = "Particle_Splat";
constexpr std::string_view cleaningEffect = "Particle_Clean";
constexpr std::string_view cleanEffect = "Particle_Pop";

} // namespace

void ParticlesPerTable::Describe(Type<ParticlesPerTable>& type) {
    type.Field("particlesPath", &ParticlesPerTable::particlesPath)
        .State("customerCount", &ParticlesPerTable::customerCount);
}

void ParticlesPerTable::SetParticles(Ref<ParticleEmitter>& effect, std::string_view name) {
    // The parameter refers to the caller's field, so the new emitter is stored there and later
    // calls only replay it.
    if (!effect) {
        effect =
            Instantiate(Assets::Load<ParticleEmitter>(particlesPath + std::string(name)), Owner(), Owner().Position());
    }
    effect->Play();
}

void ParticlesPerTable::OnActivated() {
    // Back from decoration mode, which had hidden the table and its effects.
    if (customerCount > 0) {
        SetParticles(eatingPrt, eatingEffect);
    }
}

void ParticlesPerTable::SetEatingParticles() {
    // Only the step from 0 to 1 starts the effect; a second customer just raises the count to 2.
    if (++customerCount == 1) {
        SetParticles(eatingPrt, eatingEffect);
    }
}

void ParticlesPerTable::ResetEatingParticles() {
    // With two customers the first to finish leaves 1 and the crumbs go on; the second brings 0
    // and stops them. Each call needs an earlier SetEatingParticles, which also creates the
    // emitter stopped here.
    if (--customerCount == 0) {
        eatingPrt->Stop();
    }
}

void ParticlesPerTable::SetCleaningParticles(bool clean) {
    SetParticles(clean ? cleanPrt : cleaningPrt, clean ? cleanEffect : cleaningEffect);
}

void ParticlesPerTable::Validate(Problems& problems) const {
    // Builds the paths as SetParticles does, so a missing effect is reported before its first use.
    for (const std::string_view name : {eatingEffect, cleaningEffect, cleanEffect}) {
        if (const std::string path = particlesPath + std::string(name); !Assets::Load<ParticleEmitter>(path)) {
            problems.Add(Origin(), "there is no effect " + path);
        }
    }
}

} // namespace Zandoro
