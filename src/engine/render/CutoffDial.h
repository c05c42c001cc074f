#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Engine {

/// A sprite behind a clock-face mask: as the alpha cutoff goes from 0 to 1, a hand sweeps round from the top and
/// uncovers it.
class CutoffDial final : public SpriteRenderer {
public:
    static void Describe(Type<CutoffDial>& type);

    float AlphaCutoff() const { return alphaCutoff; }
    void SetAlphaCutoff(float value) { alphaCutoff = value; }

private:
    void DrawSprite(const Painter& painter, const Rect& area) const override;

    float alphaCutoff = 0;
    /// The hand wipes the sprite away instead.
    bool drains = false;
};

} // namespace Engine
