/*
 * Keeps the run's frame clock. Each frame calls Advance once, then NextFixedStep until it gives
 * false; stopping sooner would leave Delta at the fixed step.
 */
#include "engine/core/Time.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct State {
    double unscaledDelta = 0;
    double delta = 0;
    double now = 0;
    double real = 0;
    double stepped = 0;
    std::int64_t frames = 0;
    float scale = 1;
    bool inFixedStep = false;
};

RunLocal<State> state;

} // namespace

float Delta() {
    return state->inFixedStep ? fixedStep : static_cast<float>(state->delta);
}

float UnscaledDelta() {
    return static_cast<float>(state->unscaledDelta);
}

double Now() {
    return state->now;
}

double Real() {
    return state->real;
}

std::int64_t FrameCount() {
    return state->frames;
}

void SetScale(float scale) {
    state->scale = std::max(scale, 0.0F);
}

void Advance(double realSeconds) {
    // After a stall of 2 seconds at scale 1, game time moves on by a third of a second, but real
    // time by the full 2.
    state->unscaledDelta = std::clamp(realSeconds, 0.0, double{longestFrame});
    state->delta = state->unscaledDelta * state->scale;
    state->now += state->delta;
    state->real += std::max(realSeconds, 0.0);
    ++state->frames;
}

bool NextFixedStep() {
    // With 0.05 seconds of game time and nothing stepped, two steps follow; the remaining 0.01
    // waits for later frames.
    state->inFixedStep = state->stepped + fixedStep <= state->now;
    if (state->inFixedStep) {
        state->stepped += fixedStep;
    }
    return state->inFixedStep;
}

} // namespace Engine::Time
