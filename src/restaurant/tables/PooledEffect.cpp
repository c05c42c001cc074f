/*
 * Listens for the end of its own particle emitter and then returns the object to the pool named in
 * poolName.
 */
#include "restaurant/tables/PooledEffect.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "framework/GOPooler.h"

namespace Zandoro {

using namespace Engine;

void PooledEffect::Describe(Type<PooledEffect>& type) {
    type.Field("poolName", &PooledEffect::poolName);
}

void PooledEffect::OnCreated() {
    // Hooked up once, at creation, so it goes on working each time the pool hands the object out
    // again.
    Owner().Get<ParticleEmitter>()->ended.Add(this, &PooledEffect::ReturnToPool);
}

void PooledEffect::ReturnToPool() {
    GOPooler::Instance()->ReturnToPool(poolName, Owner());
}

} // namespace Zandoro
