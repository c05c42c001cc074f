#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// What a graphic takes over from its own object and from its ancestors. Places are in the space of its canvas.
struct Inherited {
    Color tint;
    bool takesTaps = true;
    std::optional<Rect> clip;
    /// Moves what is drawn, but not where it takes taps.
    Affine distortion;

    Rect Clipped(const Rect& area) const { return clip ? area.Intersection(*clip) : area; }
};

/// A component that, while enabled, changes how all graphics on and below its object are drawn or hit.
class CanvasModifier {
public:
    virtual ~CanvasModifier() = default;

    virtual void Modify(Inherited& inherited) const = 0;
};

} // namespace Engine
