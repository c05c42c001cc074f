/*
 * Creates and plays the particle effect that matches a stage of a repair, under the parent given
 * by the caller.
 */
#include "restaurant/tables/QuelpParticles.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void QuelpParticles::Describe(Type<QuelpParticles>& type) {
    type.Field("startRepair", &QuelpParticles::startRepair).Field("finishRepair", &QuelpParticles::finishRepair);
}

void QuelpParticles::ShowParticles(ParticleType type, const Ref<Object>& parent) const {
    // None creates nothing, so callers can pass it without a test of their own.
    if (type != ParticleType::None) {
        Instantiate(type == ParticleType::StartRepair ? startRepair : finishRepair, parent)->Play();
    }
}

} // namespace Zandoro
