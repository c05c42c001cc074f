#pragma once

#include <cstdint>

namespace Engine {

/// A seeded sequence in which every draw takes exactly one step, on every platform alike.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : position(seed) {}

    std::uint64_t Bits();
    /// From `least` up to but not including `limit`; `least` when the range is empty.
    int Range(int least, int limit);
    /// From `least` to `most`, both included.
    float Range(float least, float most);

private:
    std::uint64_t position;
};

/// The run's one general source of chance.
namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();
/// From `least` up to but not including `limit`; `least` when the range is empty.
int Range(int least, int limit);
/// From `least` to `most`, both included.
float Range(float least, float most);

/// Any one item of a list that is not empty.
template <class Items>
const auto& Pick(const Items& items) {
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
}

} // namespace Random
} // namespace Engine
