/*
 * Keeps one slot for each effect and fills it on the first call that plays it. The public methods
 * pick a slot, a template name and a position and pass them to Play, which loads, moves and starts
 * the emitter. Effects that were never played have empty slots, so stopping goes through a helper
 * that skips them.
 */
#include "restaurant/kitchen/CookingParticles.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view popName = "Particle_Pop";
constexpr std::string_view puffName = "Particle_Puff";
constexpr std::string_view starsName = "Particle_Stars";
constexpr std::string_view speedLinesName = "Particle_SpeedLines";
constexpr std::string_view sparksName = "Particle_Sparks";
constexpr std::string_view balloonStarsName = "Particle_Stars_Balloon";
constexpr std::string_view sliceName = "Particle_Slice";

void Stop(const Ref<ParticleEmitter>& effect) {
    if (effect) {
        effect->Stop();
    }
}

} // namespace

void CookingParticles::Describe(Type<CookingParticles>& type) {
    type.Field("spawn", &CookingParticles::spawn).Field("folder", &CookingParticles::folder);
}

// Takes the slot by reference, so that the new emitter stays in it and later calls reuse it. It is
// moved before it starts, because a replayed emitter still stands where it was last used.
void CookingParticles::Play(Effect& effect, std::string_view name, Vec2 position) {
    if (!effect) {
        effect = Instantiate(Assets::Load<ParticleEmitter>(folder + std::string(name)), Owner());
    }
    effect->Owner().SetPosition(position);
    effect->Play();
}

void CookingParticles::SetBasicTapParticles() {
    Play(pop, popName, Camera::Main()->ScreenToWorldPoint(Input::PointerPosition()));
}

void CookingParticles::SetBasicFinishParticles() {
    Play(puff, puffName, spawn->Position());
}

void CookingParticles::SetSparklesParticles() {
    Play(sparkles, sparksName, spawn->Position());
}

// Stars and speed lines build on each other. Going from Medium to Fast leaves the stars alone and
// adds the lines; going back to Medium plays the stars again and stops the lines; Slow then stops
// the stars.
void CookingParticles::SetFinishSpeedParticles(TapSpeedRange range) {
    switch (range) {
    case TapSpeedRange::Slow:
        Stop(stars);
        break;
    case TapSpeedRange::Medium:
        Play(stars, starsName, spawn->Position());
        Stop(speedLines);
        break;
    case TapSpeedRange::Fast:
        Play(speedLines, speedLinesName, spawn->Position());
        break;
    }
}

void CookingParticles::SetBalloonParticles(int balloonIdx, Vec2 position, BalloonEffect option) {
    if (option == BalloonEffect::Stars) {
        // The map makes an empty slot for a new index, which Play then fills. With a slot for each
        // balloon, two balloons can show their effects at the same time.
        Play(starsBalloon[balloonIdx], balloonStarsName, position);
    } else {
        Play(knifesBalloon[balloonIdx], sliceName, position);
    }
}

void CookingParticles::ClearParticles() const {
    for (const Effect& effect : {sparkles, puff, stars, speedLines}) {
        Stop(effect);
    }
}

// Tries every template up front, since Play would otherwise not load it until the effect is first
// needed. The name of a new effect has to join this list too.
void CookingParticles::Validate(Problems& problems) const {
    for (const auto name : {popName, puffName, starsName, speedLinesName, sparksName, balloonStarsName, sliceName}) {
        if (!Assets::Load<ParticleEmitter>(folder + std::string(name))) {
            problems.Add(Origin(), fmt::format("there is no effect {}{}", folder, name));
        }
    }
}

} // namespace Zandoro
