/*
 * Computes the particles of an effect for any moment from the time, the stop time and the seed,
 * without keeping them between calls. `At` steps through the births recent enough to matter and
 * gives each particle its own `Dice`, from which `ParticleAt` derives its whole flight. The same
 * arguments therefore give the same particles, which is what makes them move smoothly from frame
 * to frame. The one shared state is the count of plays behind `NextSeed`.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr float fullTurn = 360;
// Keeps a looping effect with a duration of 0 from dividing by zero and from emitting endless
// bursts at one instant.
constexpr double shortestCycle = 0.01;

/// How many effects this run has played, which seeds the next.
RunLocal<std::uint64_t> plays;

/// The chances of one particle. They are apart from the game's random source, which drawing must not disturb.
class Dice {
public:
    // The seed is mixed before the number is added; otherwise seed 4 with number 2 would equal
    // seed 5 with number 1, and successive plays would share particles.
    Dice(std::uint64_t seed, std::int64_t number) : state(Mix(Mix(seed) + static_cast<std::uint64_t>(number))) {}

    std::uint32_t Bits() { return static_cast<std::uint32_t>(Mix(++state)); }
    // Both 0 and 1 can come up.
    float Share() { return static_cast<float>(Bits()) / static_cast<float>(UINT32_MAX); }
    float Within(Vec2 range) { return Lerp(range.x, range.y, Share()); }
    /// Within half of `width` either side of 0.
    float Across(float width) { return Within({-width / 2, width / 2}); }

private:
    /// SplitMix64.
    static std::uint64_t Mix(std::uint64_t value) {
        value *= 0x9E3779B97F4A7C15U;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9U;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBU;
        return value ^ (value >> 31);
    }

    std::uint64_t state;
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

template <class T>
T OverLife(const std::vector<T>& keys, float life, T withoutKeys) {
    if (keys.empty()) {
        return withoutKeys;
    }
    // With three keys and a life of 0.75, `place` is 1.5: halfway between the second key and the
    // third. A single key holds throughout.
    const float place = life * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

Vec2 Birthplace(const ParticleEffect& effect, Dice& dice) {
    const Vec2 inBox{dice.Across(effect.box.x), dice.Across(effect.box.y)};
    // The root spreads particles evenly over the disc. A share of 0.25 gives half the radius,
    // within which lies a quarter of the area; without it they would crowd the centre.
    const float distance = effect.radius * std::sqrt(dice.Share());
    return inBox + Heading(dice.Across(fullTurn)) * distance;
}

// `dice` is drawn from in a fixed order, so adding, removing or moving a draw changes every value
// drawn after it.
std::optional<Particle> ParticleAt(const ParticleEffect& effect, float age, Dice dice) {
    const float lifetime = dice.Within(effect.lifetime);
    // This also turns away a lifetime of 0, by which the next step would divide.
    if (age < 0 || age >= lifetime) {
        return std::nullopt;
    }
    const float life = age / lifetime;
    const float direction = effect.direction + dice.Across(effect.spread);
    // The seconds at full speed that would cover the same distance. With a drag of 2 it is about
    // 0.43 after one second and never passes 0.5.
    const float travel = effect.drag > 0 ? (1 - std::exp(-effect.drag * age)) / effect.drag : age;

    Particle particle;
    particle.position = Birthplace(effect, dice);
    particle.position += Heading(direction) * dice.Within(effect.speed) * travel;
    particle.position.y -= effect.gravity * age * age / 2;
    particle.degrees = dice.Within(effect.rotation) + (effect.alignToDirection ? direction : 0);
    particle.degrees += dice.Within(effect.spin) * age;
    particle.scale = dice.Within(effect.scale) * OverLife(effect.scaleOverLife, life, 1.0F);
    particle.color = effect.colors.empty() ? Color{} : effect.colors[dice.Bits() % effect.colors.size()];
    particle.color = particle.color * OverLife(effect.colorOverLife, life, Color{});
    particle.color.a *= OverLife(effect.alphaOverLife, life, 1.0F);
    particle.variant = dice.Bits();
    return particle;
}

double LongestLife(const ParticleEffect& effect) {
    // The range may be written either way round.
    return std::max(effect.lifetime.x, effect.lifetime.y);
}

/// The time of the last birth.
double EmissionEnd(const ParticleEffect& effect, double stopTime) {
    if (effect.loop) {
        return stopTime;
    }
    // Without a rate there is just the burst, at time 0.
    return effect.rate > 0 ? std::min<double>(effect.duration, stopTime) : 0;
}

} // namespace

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
    type.Field("duration", &ParticleEffect::duration)
        .Field("loop", &ParticleEffect::loop)
        .Field("burst", &ParticleEffect::burst)
        .Field("rate", &ParticleEffect::rate)
        .Field("box", &ParticleEffect::box)
        .Field("radius", &ParticleEffect::radius)
        .Field("direction", &ParticleEffect::direction)
        .Field("spread", &ParticleEffect::spread)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speed", &ParticleEffect::speed)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("scale", &ParticleEffect::scale)
        .Field("rotation", &ParticleEffect::rotation)
        .Field("spin", &ParticleEffect::spin)
        .Field("alignToDirection", &ParticleEffect::alignToDirection)
        .Field("colors", &ParticleEffect::colors)
        .Field("scaleOverLife", &ParticleEffect::scaleOverLife)
        .Field("alphaOverLife", &ParticleEffect::alphaOverLife)
        .Field("colorOverLife", &ParticleEffect::colorOverLife);
}

// Counts on the longest possible lifetime, so the last particle may be gone sooner. A looping
// effect that is never stopped has an infinite end.
double ParticleEffect::EndTime(double stopTime) const {
    return EmissionEnd(*this, stopTime) + LongestLife(*this);
}

std::vector<Particle> ParticleEffect::At(double time, double stopTime, std::uint64_t seed) const {
    std::vector<Particle> particles;
    const double firstBirth = std::max(0.0, time - LongestLife(*this));
    const double lastBirth = std::min(time, EmissionEnd(*this, stopTime));
    const auto emit = [&](double interval, int count, std::uint64_t stream) {
        // Rounding down may start one birth too early, which `ParticleAt` drops by its age. At a
        // rate of 4 and a longest life of 0.6, time 2 starts from 1.4 / 0.25, so beat 5, and runs
        // to beat 8.
        for (auto beat = static_cast<std::int64_t>(firstBirth / interval);
             static_cast<double>(beat) * interval <= lastBirth; ++beat) {
            const auto age = static_cast<float>(time - (static_cast<double>(beat) * interval));
            for (int i = 0; i < count; ++i) {
                // Numbers do not repeat within a stream: in bursts of 10, particle 3 of beat 2 is
                // number 23.
                if (const auto particle = ParticleAt(*this, age, Dice(stream, (beat * count) + i))) {
                    particles.push_back(*particle);
                }
            }
        }
    };
    // Without looping, a cycle longer than the time so far leaves only beat 0.
    const double cycle = loop ? std::max<double>(duration, shortestCycle) : time + 1;
    emit(cycle, burst, seed);
    if (rate > 0) {
        // The inverted seed keeps these particles from copying those of the burst with the same
        // numbers.
        emit(1.0 / rate, 1, ~seed);
    }
    return particles;
}

std::uint64_t ParticleEffect::NextSeed() {
    return ++*plays;
}

void ParticleEffect::Validate(Problems& problems, const Source& origin, bool hasSprites) const {
    if (!hasSprites || (burst <= 0 && rate <= 0)) {
        problems.Add(origin, "a particle effect needs sprites, and a burst or a rate");
    }
}

void FinishParticles(Object& owner, WhenEnded whenEnded) {
    if (whenEnded == WhenEnded::Deactivate) {
        owner.SetActive(false);
    } else if (whenEnded == WhenEnded::Destroy) {
        Destroy(owner);
    }
}

} // namespace Engine
