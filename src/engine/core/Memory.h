#pragma once

namespace Engine {

/// Hands the system back what the heap holds free and unused, where the heap is the C library's own. A sanitizer keeps
/// a heap of its own, and then this does nothing.
void GiveBackFreeMemory();

} // namespace Engine
