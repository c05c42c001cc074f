#pragma once

namespace Engine {
class Object;
}

/// What all who walk the floor have in common.
namespace Zandoro::Walker {

// Sorting orders. The furniture has the second, so that among it only the height on the screen counts.
inline constexpr int orderAtDoor = 0;
inline constexpr int orderInRoom = 1;

/// Characters are drawn facing left, and mirrored to face right.
void Face(Engine::Object& character, bool right);

} // namespace Zandoro::Walker
