/*
 * Holds each thread's own total, so adding needs no lock.
 */
#include "engine/core/Waiting.h"

namespace Engine {

thread_local std::chrono::steady_clock::duration Waiting::total{};

} // namespace Engine
