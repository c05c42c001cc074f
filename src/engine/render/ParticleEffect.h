#pragma once

#include "engine/core/Math.h"
#include "engine/core/Type.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Object;
class Problems;
struct Source;

/// One particle at one moment, in its emitter's space.
struct Particle {
    Vec2 position;
    float degrees = 0;
    float scale = 1;
    Color color;
    /// A random number, for choosing its sprite.
    std::uint32_t variant = 0;
};

/// The recipe of a particle effect. Each particle follows from the seed and its own number by formula, so nothing is
/// stepped from frame to frame, and an effect that is not drawn costs nothing. A Vec2 that is not a place is a range:
/// every particle takes a value between the two.
struct ParticleEffect {
    static void Describe(Type<ParticleEffect>& type);

    /// The seconds for which it emits; when looping, the seconds between bursts.
    float duration = 1;
    bool loop = false;
    /// Particles at the start, and particles a second.
    int burst = 0;
    float rate = 0;

    /// They appear in a box of this size, plus anywhere within the radius.
    Vec2 box;
    float radius = 0;
    /// They fly within `spread` degrees around `direction`, which is anticlockwise from the right.
    float direction = 90;
    float spread = 360;

    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    float gravity = 0;
    /// How fast the starting speed dies away: to about a third in 1 / drag seconds.
    float drag = 0;
    Vec2 scale{1, 1};
    Vec2 rotation;
    Vec2 spin;
    /// Whether the rotation counts from the direction in which it set off.
    bool alignToDirection = false;
    /// Each particle takes one.
    std::vector<Color> colors;
    /// Factors, evenly spaced from birth to death.
    std::vector<float> scaleOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    /// When the last particle is gone, if emitting is stopped at `stopTime`, which may be infinite.
    double EndTime(double stopTime) const;
    /// The particles alive `time` seconds after the start.
    std::vector<Particle> At(double time, double stopTime, std::uint64_t seed) const;

    /// A fresh seed for each play, so that no two plays look alike, counted over the run so that a run repeats.
    static std::uint64_t NextSeed();
    /// An effect shows nothing without sprites, and nothing that it never emits.
    void Validate(Problems& problems, const Source& origin, bool hasSprites) const;
};

/// What becomes of the object of a particle effect once its last particle is gone.
enum class WhenEnded { Stay, Deactivate, Destroy };

/// Deactivates or destroys `owner`, as `whenEnded` says.
void FinishParticles(Object& owner, WhenEnded whenEnded);

} // namespace Engine
