#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Zandoro {

/// A table's crumbs while somebody eats at it, and its suds while it is wiped. Each effect is made on first use.
class ParticlesPerTable final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParticlesPerTable>& type);

    /// One more customer eats here.
    void SetEatingParticles();
    /// One fewer does.
    void ResetEatingParticles();
    /// For a wipe; `clean` for the last one.
    void SetCleaningParticles(bool clean);

    void Validate(Engine::Problems& problems) const override;

private:
    void OnActivated() override;
    void SetParticles(Engine::Ref<Engine::ParticleEmitter>& effect, std::string_view name);

    std::string particlesPath = "Prefabs/Particles/";

    int customerCount = 0;
    Engine::Ref<Engine::ParticleEmitter> eatingPrt;
    Engine::Ref<Engine::ParticleEmitter> cleaningPrt;
    Engine::Ref<Engine::ParticleEmitter> cleanPrt;
};

} // namespace Zandoro
