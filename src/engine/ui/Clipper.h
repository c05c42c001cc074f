#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/CanvasModifier.h"

namespace Engine {

/// Nothing on or below its object is drawn or hit outside the object's rectangle, except by a canvas with its own
/// order.
class Clipper final : public Component, public CanvasModifier {
public:
    void Modify(Inherited& inherited) const override { inherited.clip = inherited.Clipped(Owner().WorldRect()); }
};

} // namespace Engine
