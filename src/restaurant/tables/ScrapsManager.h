#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Zandoro {

class Scraps;

/// A place on the floor where a scrap may fall.
struct ScrapSpot {
    Engine::Vec2 pos;
    bool taken = false;
};

/// Now and then drops fish bones and rice on the floor, for the player or the taster to pick up.
class ScrapsManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<ScrapsManager>& type);

    const Engine::List<Engine::Ref<Scraps>>& ActiveScraps() const { return activeScraps; }
    bool IsScrapSpotAvailable() const;

    /// Takes a new restaurant's places.
    void SetSpots(const Engine::List<Engine::Vec2>& places);
    /// Rolls for a scrap or two.
    void SetScraps();
    /// Takes a scrap off the floor, without any effect.
    void Remove(const Engine::Ref<Scraps>& scrap);
    void ClearScraps();
    /// The pop of a scrap that is picked up.
    void SetSingleParticles(Engine::Vec2 position) const;

    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;
    void OnStarted() override;

    void CreateParticlesAtStart();
    void DropScrap();

    std::string particlesPath = "Prefabs/Particles/Particle_Pop";
    int minScrapsToAppear = 1;
    int maxSimultaneousScraps = 3;
    /// In percent.
    int probabilityToAppear = 0;

    Engine::List<Engine::Ref<Engine::ParticleEmitter>> cleanParticles;
    Engine::List<ScrapSpot> spots;
    Engine::List<Engine::Ref<Scraps>> activeScraps;
};

} // namespace Zandoro
