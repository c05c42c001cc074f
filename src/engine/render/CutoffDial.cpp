/*
 * Draws its sprite as a radial fill whose amount follows the alpha cutoff.
 */
#include "engine/render/CutoffDial.h"

#include "engine/render/Painter.h"

namespace Engine {

void CutoffDial::Describe(Type<CutoffDial>& type) {
    type.Base<SpriteRenderer>().Field("alphaCutoff", &CutoffDial::alphaCutoff).Field("drains", &CutoffDial::drains);
}

void CutoffDial::DrawSprite(const Painter& painter, const Rect& area) const {
    // Draining at 0.25 fills 0.75 the other way round, so the gap opens clockwise.
    painter.DrawRadial(*Sprite(), area, {.amount = drains ? 1 - alphaCutoff : alphaCutoff, .clockwise = !drains});
}

} // namespace Engine
