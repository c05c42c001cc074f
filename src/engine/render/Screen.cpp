/*
 * Keeps one size per run and works out the other measures from it on each call.
 */
#include "engine/render/Screen.h"

#include "engine/core/RunLocal.h"

namespace Engine::Screen {
namespace {

struct State {
    Pixels size{designWidth, designHeight};
};

RunLocal<State> state;

} // namespace

Vec2 Size() {
    return state->size;
}

int Width() {
    return state->size.x;
}

int Height() {
    return state->size.y;
}

float Aspect() {
    return Size().x / Size().y;
}

Rect Bounds() {
    return {{0, 0}, Size()};
}

float Density() {
    // The tighter side decides: twice the design width but 1.5 times its height gives 1.5.
    return std::min(Size().x / designWidth, Size().y / designHeight);
}

void SetSize(Pixels size) {
    // At least 1 each way, so Aspect never divides by zero.
    state->size = glm::max(size, 1);
}

} // namespace Engine::Screen
