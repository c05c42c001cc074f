#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/input/PointerEvent.h"

/// Turns what the pointer does into calls of the handlers in PointerEvent.h, for the interface and for colliders alike.
/// Whatever is drawn in front gets the event. Points are screen pixels from the bottom left.
namespace Engine::PointerSystem {

/// In design pixels: how far the pointer moves before a press becomes a drag.
inline constexpr float dragThreshold = 10;

bool IsEnabled();
/// Switching it off ends a press that is under way, without a click.
void SetEnabled(bool enabled);

/// Every object that takes taps at the point, the topmost first.
List<Ref<Object>> HitsAt(Vec2 point);

/// Raised on every press, also one that hits nothing, before any handler is told.
Event<const PointerEvent&>& Pressed();

/// Deals out this frame's pointer actions; a step of the frame, after Input::BeginFrame.
void Run();

} // namespace Engine::PointerSystem
