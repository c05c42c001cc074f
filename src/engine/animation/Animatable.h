#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Sprite;

/// A component whose look animation clips can drive.
class Animatable {
public:
    /// The members that clips write to; null for what the component does not have.
    struct Fields {
        Color* color = nullptr;
        /// An alpha of its own, which on its object takes the place of any colour's.
        float* alpha = nullptr;
        float* fill = nullptr;
        Ref<Sprite>* sprite = nullptr;
    };

    virtual ~Animatable() = default;
    virtual Fields AnimatedFields() = 0;
};

} // namespace Engine
