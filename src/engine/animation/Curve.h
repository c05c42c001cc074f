#pragma once

#include <vector>

namespace Engine {

/// How a value travels to a key. Content writes these names in lower case.
enum class Easing { Smooth, Linear, In, Out, Back, Windup, Bounce, Elastic, Step };

/// How far along the way the value is after the fraction `t` of the time.
float Ease(Easing easing, float t);

/// One number over time. It holds its first value before the first key, and its last after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Smooth;
    };

    float At(float time) const;

    /// At least one, by rising time.
    std::vector<Key> keys;
};

} // namespace Engine
