#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "restaurant/kitchen/TapsToFinish.h"

namespace Engine {
class ParticleEmitter;
}

namespace Zandoro {

/// Plays the kitchen's effects. Each is made from its template when it is first needed, and replayed after that.
class CookingParticles final : public Engine::Component {
public:
    /// For an order that was completed with its dish, and without.
    enum class BalloonEffect { Stars, Slice };

    static void Describe(Engine::Type<CookingParticles>& type);

    /// At the pointer.
    void SetBasicTapParticles();
    /// A cooking tap.
    void SetBasicFinishParticles();
    /// The plate makes a recipe.
    void SetSparklesParticles();
    void SetFinishSpeedParticles(TapSpeedRange range);
    void SetBalloonParticles(int balloonIdx, Engine::Vec2 position, BalloonEffect option);
    /// Stops those at the plate.
    void ClearParticles() const;

    void Validate(Engine::Problems& problems) const override;

private:
    using Effect = Engine::Ref<Engine::ParticleEmitter>;

    void Play(Effect& effect, std::string_view name, Engine::Vec2 position);

    Engine::Ref<Engine::Object> spawn;
    /// Of the templates, with its closing slash.
    std::string folder;

    Effect pop;
    Effect puff;
    Effect stars;
    Effect speedLines;
    Effect sparkles;
    // By balloon.
    std::map<int, Effect> starsBalloon;
    std::map<int, Effect> knifesBalloon;
};

} // namespace Zandoro
