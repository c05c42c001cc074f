#pragma once

#include "engine/render/Painter.h"

/// Thick lines for developer overlays, in the painter's coordinates.
namespace Tyrm_Framework::Drawing {

inline void DrawLine(const Engine::Painter& painter, Engine::Vec2 pointA, Engine::Vec2 pointB, Engine::Color color = {},
                     float width = 1) {
    painter.DrawLine(pointA, pointB, width, color);
}

/// Along the rectangle's diagonal.
inline void DrawLine(const Engine::Painter& painter, const Engine::Rect& rect, Engine::Color color = {},
                     float width = 1) {
    DrawLine(painter, rect.min, rect.max, color, width);
}

} // namespace Tyrm_Framework::Drawing
