#pragma once

#include "engine/scene/Object.h"

/// Looks at the running scenes as a player would, for tools and tests. Points are screen pixels from the bottom left.
namespace Engine::Probe {

/// Whether the object is active, and something that it or a descendant draws is on the screen, not culled, not clipped
/// away and not fully transparent. An object with nothing to draw counts by its collider, its rectangle or its place.
bool IsShown(const Object& object);

/// Whether a graphic that a clipper trims counts by the part that is drawn, or whole, so that what the clipper cuts off
/// can be told.
enum class Clipping { Trimmed, Whole };

/// The part of the screen that the object and its descendants are drawn over now, before the screen's edge trims it, so
/// that what sticks out of the screen can be told; none if nothing of it is drawn. Each graphic counts by its rectangle
/// and each sprite by its box, not by its opaque pixels. `own` leaves the descendants out.
std::optional<Rect> DrawnArea(const Object& object, bool own = false, Clipping clipping = Clipping::Trimmed);

/// The part of the screen that the object's own rectangle takes, whatever it draws there; none when it is inactive or
/// off every view. A dimmer's rectangle is the hole it leaves lit.
std::optional<Rect> RectArea(const Object& object);

/// When the object is painted in the frame, counting every sprite and graphic of the screen from the back: the first
/// and the last of its own. Something drawn through two cameras counts in each camera's pass.
struct DrawnSpan {
    int first = 0;
    int last = 0;
};
std::optional<DrawnSpan> DrawnOrder(const Object& object);

/// Where to tap an object, or why that cannot be done.
struct Aim {
    std::optional<Vec2> point;
    /// Without a point: "is off screen", "is covered by /Popups/Shop/Dim", ...
    std::string obstacle;
};

/// A point at which a tap reaches the object, one of its descendants, or the ancestor that handles taps for it.
Aim AimAt(const Object& object);

struct Tappable {
    Ref<Object> object;
    Vec2 point;
};

/// Every object with a handler that a tap would reach now, in tree order, without controls that are not interactable.
std::vector<Tappable> Tappables();

} // namespace Engine::Probe
