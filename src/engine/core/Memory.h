#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Painted art and the textures that hold it come in blocks of many kilobytes. Above this size each is the system's
/// own, and goes back to it when freed; otherwise the allocator raises the bound as blocks come and go, and the blocks
/// of the painting threads stay behind in their arenas as holes that count in the game's memory. `main` sets it before
/// anything is allocated.
inline constexpr int ownMappingBytes = 128 * 1024;

/// Hands the system back what the heap holds free and unused, where the heap is the C library's own. A sanitizer keeps
/// a heap of its own, and then this does nothing.
void GiveBackFreeMemory();

/// Heap whose pages are made the process's own ahead, for a few large blocks that a moment of hurry will take: the
/// system clears each new page as it is first touched, a fault at a time, which costs a texture's maker some 0.7 ms a
/// megabyte, where a block of these pages costs only its own clearing. Made on the thread that is to take the blocks,
/// which must not be in a hurry then, and used on that thread; a sanitizer's heap makes nothing ahead.
class ResidentHeap {
public:
    explicit ResidentHeap(std::size_t bytes);
    ResidentHeap(const ResidentHeap&) = delete;
    ResidentHeap& operator=(const ResidentHeap&) = delete;
    ~ResidentHeap();

    /// Does `take`, whose blocks come first from these pages, whatever their size. The first use gives the pages over
    /// to the heap, where what `take` leaves of them is free for any block, until memory is given back.
    void Use(const std::function<void()>& take);

private:
    void* held = nullptr;
};

} // namespace Engine
