/*
 * Draws repeatable pseudo-random numbers from a 64-bit counter. The free functions forward to one
 * stream per run, which starts from seed 1 until Seed replaces it.
 */
#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

#include <cmath>

namespace Engine {
namespace {

RunLocal<RandomStream> general;

} // namespace

std::uint64_t RandomStream::Bits() {
    // A counter with an odd stride, scrambled by two rounds of shift and multiply.
    std::uint64_t bits = position += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int least, int limit) {
    // Drawn before the range is checked, so that an empty range uses up a step too and later draws
    // stay the same.
    const std::uint64_t bits = Bits();
    // In 64 bits, because the distance between two ints may not fit in an int.
    const std::int64_t span = std::int64_t{limit} - least;
    return span <= 0 ? least : static_cast<int>(least + static_cast<std::int64_t>(bits % span));
}

float RandomStream::Range(float least, float most) {
    constexpr int precision = 24;
    // A float holds 24 bits exactly. Dividing by 2^24 - 1 rather than 2^24 lets the largest draw
    // reach `most`.
    return std::lerp(least, most, static_cast<float>(Bits() >> (64 - precision)) / ((1 << precision) - 1));
}

void Random::Seed(std::uint64_t seed) {
    *general = RandomStream(seed);
}

std::uint64_t Random::Bits() {
    return general->Bits();
}

int Random::Range(int least, int limit) {
    return general->Range(least, limit);
}

float Random::Range(float least, float most) {
    return general->Range(least, most);
}

} // namespace Engine
