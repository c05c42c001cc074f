/*
 * Plays a particle effect on an object, keeping little more than a clock, a stop time and a seed,
 * from which `Draw` has the particles computed afresh. `Play`, `Stop` and `Clear` reach all of
 * `Parts`, while each emitter runs its own clock in `OnFrame`.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <limits>

namespace Engine {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

} // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Base<Renderer>()
        .Field("sprites", &ParticleEmitter::sprites)
        .Field("effect", &ParticleEmitter::effect)
        .Field("playOnActivate", &ParticleEmitter::playOnActivate)
        .Field("whenEnded", &ParticleEmitter::whenEnded)
        .State("isPlaying", &ParticleEmitter::IsPlaying)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop)
        .Method("Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::Play() {
    for (const auto& part : Parts()) {
        part->Begin();
    }
}

void ParticleEmitter::Stop() {
    for (const auto& part : Parts()) {
        // A second `Stop` cannot move the first one later. Particles already born live out their
        // time.
        part->stopTime = std::min(part->stopTime, part->time);
    }
}

void ParticleEmitter::Clear() {
    for (const auto& part : Parts()) {
        // Unlike `End`, this neither raises `ended` nor applies `whenEnded`.
        part->playing = false;
    }
}

void ParticleEmitter::Draw(const Painter& painter) {
    const Painter local = painter.At(Owner().ToWorld());
    for (const Particle& particle : effect.At(time, stopTime, seed)) {
        const Sprite& sprite = *sprites[particle.variant % std::max<std::size_t>(sprites.size(), 1)];
        local.Transformed(Affine::From(particle.position, particle.degrees, Vec2(particle.scale / pixelsPerUnit)))
            .Tinted(particle.color)
            .DrawSprite(sprite, sprite.Bounds());
    }
}

void ParticleEmitter::Validate(Problems& problems) const {
    effect.Validate(problems, Origin(), !sprites.empty());
}

void ParticleEmitter::OnActivated() {
    if (playOnActivate) {
        Play();
    }
}

void ParticleEmitter::OnDeactivated() {
    playing = false;
}

void ParticleEmitter::OnFrame() {
    if (!playing) {
        return;
    }
    time += Time::Delta();
    const auto isOver = [](const auto& part) {
        return !part->playing || part->time >= part->effect.EndTime(part->stopTime);
    };
    // Waits for the other parts, so that `whenEnded` does not cut them off. Its own clock is
    // tested first, which spares the search until then.
    if (time >= effect.EndTime(stopTime) && std::ranges::all_of(Parts(), isOver)) {
        End();
    }
}

void ParticleEmitter::Begin() {
    // A loop still emitting carries on undisturbed; anything else starts over.
    if (!IsActiveAndEnabled() || (playing && effect.loop && stopTime == never)) {
        return;
    }
    playing = true;
    time = 0;
    stopTime = never;
    seed = ParticleEffect::NextSeed();
}

void ParticleEmitter::End() {
    playing = false;
    ended.Raise();
    // A handler of `ended` may have called `Play`, and the object must then stay. This works
    // because `playing` is cleared before the event.
    if (playing) {
        return;
    }
    FinishParticles(Owner(), whenEnded);
}

List<Ref<ParticleEmitter>> ParticleEmitter::Parts() const {
    return Owner().FindAllInChildren<ParticleEmitter>();
}

} // namespace Engine
