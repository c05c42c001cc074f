#pragma once

#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Plays a particle effect around its object: steam, sparks, confetti. The particles move with the object. Emitters
/// below it are parts of the same effect, which play, stop and end with it.
class ParticleEmitter final : public Renderer {
public:
    static void Describe(Type<ParticleEmitter>& type);

    /// Starts from the beginning; a loop that is emitting just goes on.
    void Play();
    /// Emits no more; the particles in the air live out their time.
    void Stop();
    /// Ends at once, without the event.
    void Clear();
    /// Until the last particle is gone.
    bool IsPlaying() const { return playing; }

    bool IsDrawn() const override { return playing; }
    void Draw(const Painter& painter) override;
    void Validate(Problems& problems) const override;

    /// The last particle is gone.
    Event<> ended;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void Begin();
    void End();
    List<Ref<ParticleEmitter>> Parts() const;

    /// Each particle takes one.
    List<Ref<Sprite>> sprites;
    ParticleEffect effect;
    bool playOnActivate = true;
    WhenEnded whenEnded = WhenEnded::Stay;

    bool playing = false;
    double time = 0;
    double stopTime = 0;
    std::uint64_t seed = 0;
};

} // namespace Engine
