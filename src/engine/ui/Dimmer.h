#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A spotlight: its object's rectangle is a hole, and everything around that is covered in its colour, as far as any
/// screen goes. Taps get through the hole alone.
class Dimmer final : public Graphic {
public:
    static void Describe(Type<Dimmer>& type);

    Rect Extent() const override;
    bool Covers(Vec2 point) const override;
    void Draw(const Painter& painter) override;

private:
    float Radius() const;
    /// Its corners are the centres of the hole's rounded ones.
    Rect Core() const;

    /// Half the hole's size or more makes a circle.
    float cornerRadius = 32;
    /// The width of the rim over which it fades in.
    float softness = 12;
};

} // namespace Engine
