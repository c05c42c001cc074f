#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Painter;

/// Thin lines in the world, over all that a camera shows, for a developer to see what code is doing.
namespace DebugLines {

struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
};

/// Shows the line in this frame, and for so many game seconds more.
void Add(Vec2 from, Vec2 to, Color color, float seconds = 0);
/// The lines that show now, in the order added.
std::vector<Line> Shown();
void Draw(const Painter& painter);

} // namespace DebugLines
} // namespace Engine
