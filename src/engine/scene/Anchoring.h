#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// How an object's rectangle hangs in its parent's. Anchors and pivot are fractions, from the bottom left.
struct Anchoring {
    /// Two corners within the parent; where they differ, the rectangle stretches with it.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// The point of the rectangle that is the object's position, and that it turns and scales about.
    Vec2 pivot{0.5F, 0.5F};
    /// From the anchors to the pivot.
    Vec2 offset;
    /// The size beyond the span of the anchors; the whole size when they coincide.
    Vec2 sizeDelta;

    Vec2 Size(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
    /// The point of the parent that `offset` starts from.
    Vec2 Base(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }

    friend bool operator==(const Anchoring&, const Anchoring&) = default;
};

} // namespace Engine
