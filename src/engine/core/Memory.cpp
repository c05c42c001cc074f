#include "engine/core/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZANDORO_OWN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZANDORO_OWN_HEAP 1
#endif
#endif

namespace Engine {
#ifndef ZANDORO_OWN_HEAP
namespace {

/// The most that the C library lets come from the heap rather than a mapping of its own, and more than the top that
/// it keeps.
constexpr int largestHeapBlock = 32 * 1024 * 1024;
/// The C library's own bound above which the free top of the heap goes back to the system.
constexpr int usualTrimBytes = 128 * 1024;

} // namespace
#endif

void GiveBackFreeMemory() {
#ifndef ZANDORO_OWN_HEAP
    malloc_trim(0);
#endif
}

ResidentHeap::ResidentHeap([[maybe_unused]] std::size_t bytes) {
#ifndef ZANDORO_OWN_HEAP
    // From the heap's top, where the blocks that are taken next will come from once it is free again.
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    held = std::malloc(bytes);
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
    if (held == nullptr) {
        return;
    }
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(held) + pageBytes - 1) & ~(pageBytes - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(held) + bytes) & ~(pageBytes - 1);
    if (end <= begin) {
        return;
    }
    // All of them in one call; a system older than that call is given them a page at a time.
    if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) != 0) {
        for (std::uintptr_t page = begin; page < end; page += pageBytes) {
            *reinterpret_cast<volatile char*>(page) = 0;
        }
    }
#endif
}

ResidentHeap::~ResidentHeap() {
    std::free(held);
}

void ResidentHeap::Use(const std::function<void()>& take) {
#ifndef ZANDORO_OWN_HEAP
    // Freed, the pages join the heap's free top, which serves a block of any size that it has room for before the
    // system is asked for a mapping; the top keeps them rather than giving them back, until what is taken has them.
    struct KeptTop {
        KeptTop() { mallopt(M_TRIM_THRESHOLD, largestHeapBlock); }
        KeptTop(const KeptTop&) = delete;
        KeptTop& operator=(const KeptTop&) = delete;
        ~KeptTop() { mallopt(M_TRIM_THRESHOLD, usualTrimBytes); }
    };
    const KeptTop keptTop;
    std::free(std::exchange(held, nullptr));
    take();
#else
    take();
#endif
}

} // namespace Engine
