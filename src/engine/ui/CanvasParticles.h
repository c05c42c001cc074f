#pragma once

#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A particle effect that a canvas draws, in front of the graphics before it: a burst over a button of a popup. The
/// effect is measured in units of 100 design pixels, as in the world, so that one recipe looks the same in both.
class CanvasParticles final : public Graphic {
public:
    static void Describe(Type<CanvasParticles>& type);

    CanvasParticles() : Graphic(false) {}

    /// Starts from the beginning.
    void Play();
    /// Until the last particle is gone.
    bool IsPlaying() const { return playing; }

    void Draw(const Painter& painter) override;
    void Validate(Problems& problems) const override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    /// Each particle takes one.
    List<Ref<Sprite>> sprites;
    ParticleEffect effect;
    bool playOnActivate = true;
    WhenEnded whenEnded = WhenEnded::Stay;

    bool playing = false;
    double time = 0;
    std::uint64_t seed = 0;
};

} // namespace Engine
