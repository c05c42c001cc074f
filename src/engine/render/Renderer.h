#pragma once

#include "engine/render/Sorted.h"

namespace Engine {

class Camera;
class Painter;

/// Anything that is drawn, while it is enabled on an active object. The frame finds renderers in the object tree, so
/// a subclass has nothing to register.
class Renderer : public Sorted {
public:
    /// The painter comes in world units, or in screen pixels for an overlay: start from `painter.At(...)`.
    virtual void Draw(const Painter& painter) = 0;

    /// An overlay is drawn once, after all cameras. Overlays sort by layer, order and tree order alone.
    virtual bool IsOverlay() const { return false; }
    /// By default, whether the camera's culling mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// False while this has nothing to draw by itself, like a nested canvas that its parent draws.
    virtual bool IsDrawn() const { return true; }
};

} // namespace Engine
