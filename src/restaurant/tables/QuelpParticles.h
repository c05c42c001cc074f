#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Zandoro {

/// The dust of a repair, and the sparkle when it is done.
class QuelpParticles final : public Engine::Component {
public:
    enum class ParticleType { None, StartRepair, FinishRepair };

    static void Describe(Engine::Type<QuelpParticles>& type);

    void ShowParticles(ParticleType type, const Engine::Ref<Engine::Object>& parent) const;

private:
    Engine::Ref<Engine::ParticleEmitter> startRepair;
    Engine::Ref<Engine::ParticleEmitter> finishRepair;
};

} // namespace Zandoro
