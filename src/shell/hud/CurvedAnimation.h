#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Particles {

/// One flying image. It swings out to a random side on its way to its counter.
class CurvedAnimation final : public Engine::Component {
public:
    static void Describe(Engine::Type<CurvedAnimation>& type);

    /// Both ends are positions on its canvas. Without a sprite it keeps the one it has.
    void Play(Engine::Vec2 start, Engine::Vec2 target, const Engine::Ref<Engine::Sprite>& sprite);
    void PlayOnLayer(Engine::Vec2 start, Engine::Vec2 target, const Engine::Ref<Engine::Sprite>& sprite,
                     bool customLayer, std::string_view layerName);
    /// Ends the flight where it is. The image no longer returns to its pool.
    void Interrupt();

    /// Flights then run on that component, and arrive even while the canvas is hidden.
    void SetRunner(const Engine::Ref<Engine::Component>& value) { runner = value; }

    /// Runs once, on arrival.
    Engine::Callback<> endCall;
    Engine::Event<CurvedAnimation&> AnimationEnd;
    Engine::Event<CurvedAnimation&> AnimationReset;

private:
    Engine::Routine Fly(Engine::Vec2 start, Engine::Vec2 target);
    Engine::Vec2 PlaceAt(Engine::Vec2 position) const;

    /// The share of the way that it goes in a fixed step.
    float speed = 0.04F;
    Engine::Ref<Engine::Component> runner;
    Engine::RoutineHandle flight;
};

} // namespace Kestrune::Particles
