#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

/// Where the game's window stands on the desktop, in the desktop's points. It is kept in the preferences, so that the
/// game opens again as the player left it: the size and place of the window, and whether it filled the screen. On the
/// first start it is as large as fits the screen comfortably, in the design's shape.
struct WindowPlacement {
    /// Below this, the game's small print (20 design pixels: the staff's hints, the version, the task list, the shop's
    /// notes) would be drawn with capitals under 10 pixels high, where it stops being read at a glance; at this size
    /// it measures 10 to 11. Every screen keeps its layout and fits whole at any size down to half the design, so it
    /// is legibility that sets the bound (docs/shell.md has the measurements).
    static constexpr float smallestDensity = 0.75F;
    static constexpr Pixels smallest{designWidth * smallestDensity, designHeight* smallestDensity};

    /// The preferences that keep it.
    static constexpr std::string_view widthKey = "Window.Width";
    static constexpr std::string_view heightKey = "Window.Height";
    static constexpr std::string_view leftKey = "Window.X";
    static constexpr std::string_view topKey = "Window.Y";
    static constexpr std::string_view fullScreenKey = "Window.FullScreen";

    /// The size when nothing is remembered, on a screen of which this much is free for windows: the largest of the
    /// design's shape that fits comfortably, at most five sixths of each side, though never below the smallest.
    static Pixels FirstSize(Pixels room);
    /// What the preferences hold, checked against the screens there are now, whose usable areas these are, the first
    /// being the main one: a window that would stand off every screen is centred on the main one, and one that does not
    /// fit whole on the screen it stands on opens at that screen's first size. On a screen whose usable area cannot
    /// hold the smallest window, the game fills the screen, and its window, when the player leaves that, is the size
    /// that the first window would be there if there were no smallest.
    static WindowPlacement Remembered(std::span<const Rect> screens);

    /// Of the window as it stands when it does not fill the screen.
    static void RememberSize(Pixels points);
    static void RememberPosition(Pixels points);
    static void RememberFullScreen(bool on);

    Pixels size;
    /// The least size that the window may be given: the smallest, unless the screen cannot hold that.
    Pixels least = smallest;
    /// Centred on the main screen when there is none.
    std::optional<Pixels> position;
    bool fullScreen = false;
};

} // namespace Engine
