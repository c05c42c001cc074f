#include "engine/desktop/WindowPlacement.h"

#include "engine/core/Preferences.h"

namespace Engine {
namespace {

/// The design's shape in its smallest whole steps; a window that is a whole number of them is exactly that shape.
constexpr Pixels shapeStep{16, 9};
/// Of each side of the screen's free area: what is left around the window holds its title bar and a panel that the
/// desktop does not count as taken, and the window can be moved and resized by its edges.
constexpr float comfortableShare = 5.0F / 6;

/// The largest of the design's shape that the room holds whole.
Pixels LargestIn(Vec2 room) {
    const Vec2 steps = room / Vec2(shapeStep);
    return shapeStep * static_cast<int>(std::min(steps.x, steps.y));
}

/// A remembered size that the screen under it cannot hold whole is not shrunk to the screen, which would leave no room
/// for the window's frame and change its shape: the window opens as it first did on that screen. Only a screen that
/// cannot hold the smallest window is filled instead, with a window that it holds comfortably to go back to.
void Fit(WindowPlacement& placement, Vec2 room) {
    if (!glm::all(glm::lessThanEqual(Vec2(WindowPlacement::smallest), room))) {
        placement.least = LargestIn(room * comfortableShare);
        placement.size = placement.least;
        placement.fullScreen = true;
        return;
    }
    const Pixels size = glm::max(placement.size, WindowPlacement::smallest);
    placement.size = glm::all(glm::lessThanEqual(Vec2(size), room)) ? size : WindowPlacement::FirstSize(Pixels(room));
}

} // namespace

Pixels WindowPlacement::FirstSize(Pixels room) {
    return glm::max(LargestIn(Vec2(room) * comfortableShare), smallest);
}

WindowPlacement WindowPlacement::Remembered(std::span<const Rect> screens) {
    const Rect main = screens.empty() ? Rect{{}, {designWidth, designHeight}} : screens.front();
    WindowPlacement placement{.size = FirstSize(Pixels(main.Size())),
                              .fullScreen = Preferences::GetInt(fullScreenKey) != 0};
    const Pixels size{Preferences::GetInt(widthKey), Preferences::GetInt(heightKey)};
    if (size.x > 0 && size.y > 0) {
        placement.size = size;
    }
    if (Preferences::HasKey(leftKey) && Preferences::HasKey(topKey)) {
        const Vec2 corner(Preferences::GetInt(leftKey), Preferences::GetInt(topKey));
        const Vec2 middle = corner + Vec2(placement.size) / 2.0F;
        for (const Rect& screen : screens) {
            if (screen.Contains(middle)) {
                Fit(placement, screen.Size());
                placement.position = Pixels(glm::clamp(corner, screen.min, screen.max - Vec2(placement.size)));
                return placement;
            }
        }
    }
    Fit(placement, main.Size());
    return placement;
}

void WindowPlacement::RememberSize(Pixels points) {
    Preferences::SetInt(widthKey, points.x);
    Preferences::SetInt(heightKey, points.y);
}

void WindowPlacement::RememberPosition(Pixels points) {
    Preferences::SetInt(leftKey, points.x);
    Preferences::SetInt(topKey, points.y);
}

void WindowPlacement::RememberFullScreen(bool on) {
    Preferences::SetInt(fullScreenKey, on ? 1 : 0);
}

} // namespace Engine
