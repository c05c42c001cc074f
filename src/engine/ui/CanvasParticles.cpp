/*
 * Plays a particle effect once as a graphic of a canvas. Play resets the clock and takes a new
 * seed, OnFrame advances the clock up to the effect's end, and Draw asks the effect for the
 * particles at that time, so none are stored between frames.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/core/Problems.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <limits>

namespace Engine {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

} // namespace

void CanvasParticles::Describe(Type<CanvasParticles>& type) {
    type.Base<Graphic>()
        .Field("sprites", &CanvasParticles::sprites)
        .Field("effect", &CanvasParticles::effect)
        .Field("playOnActivate", &CanvasParticles::playOnActivate)
        .Field("whenEnded", &CanvasParticles::whenEnded)
        .State("isPlaying", &CanvasParticles::IsPlaying)
        .Method("Play", &CanvasParticles::Play);
}

void CanvasParticles::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    playing = true;
    time = 0;
    seed = ParticleEffect::NextSeed();
}

void CanvasParticles::Draw(const Painter& painter) {
    if (!playing || sprites.empty()) {
        return;
    }
    const Painter tinted = painter.Tinted(Color());
    for (const Particle& particle : effect.At(time, never, seed)) {
        // The remainder keeps the index within the list: variant 7 of 3 sprites takes sprite 1.
        // The check for an empty list above also keeps this from dividing by zero.
        const Sprite& sprite = *sprites[particle.variant % sprites.size()];
        tinted.Transformed(Affine::From(particle.position * pixelsPerUnit, particle.degrees, Vec2(particle.scale)))
            .Tinted(particle.color)
            .DrawSprite(sprite, sprite.Bounds());
    }
}

void CanvasParticles::Validate(Problems& problems) const {
    Graphic::Validate(problems);
    effect.Validate(problems, Origin(), !sprites.empty());
    if (effect.loop) {
        problems.Add(Origin(), "a particle effect on a canvas plays once; it cannot loop");
    }
}

void CanvasParticles::OnActivated() {
    if (playOnActivate) {
        Play();
    }
}

void CanvasParticles::OnDeactivated() {
    // The clock is not resumed later; the next Play starts from 0.
    playing = false;
}

void CanvasParticles::OnFrame() {
    if (!playing) {
        return;
    }
    // It plays on while the game is paused under a popup.
    time += Time::UnscaledDelta();
    if (time < effect.EndTime(never)) {
        return;
    }
    // Cleared first, so that IsPlaying is already false while FinishParticles runs.
    playing = false;
    FinishParticles(Owner(), whenEnded);
}

} // namespace Engine
