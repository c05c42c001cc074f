#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// The surface that the game is shown on, window or not. Screen points are pixels from its bottom left corner.
namespace Engine::Screen {

/// In pixels; the design size until something sets another.
Vec2 Size();
int Width();
int Height();
/// Width over height.
float Aspect();
Rect Bounds();
/// Pixels to a design pixel: the largest scale at which the whole design area fits on the screen.
float Density();

void SetSize(Pixels size);

} // namespace Engine::Screen
