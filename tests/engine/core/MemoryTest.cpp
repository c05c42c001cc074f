#include "engine/core/Memory.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

constexpr std::size_t blockBytes = std::size_t{8} * 1024 * 1024;
/// A new page each, were the block's pages new.
constexpr long newPages = static_cast<long>(blockBytes / 4096);

long PageFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};

/// A block that the compiler cannot leave out, nor take as one of zeros, which new pages already are.
void* TakenBlock() {
    void* block = std::malloc(blockBytes);
    *static_cast<volatile char*>(block) = 1;
    return block;
}

/// Takes and fills a block as a texture's maker does, and counts the new pages that it took.
long FaultsOfFilledBlock(std::unique_ptr<void, FreeBlock>& block) {
    const long before = PageFaultsOfThisThread();
    block.reset(TakenBlock());
    std::memset(block.get(), 1, blockBytes);
    return PageFaultsOfThisThread() - before;
}

bool HeapIsTheLibrarysOwn() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

TEST(ResidentHeap, BlocksTakenInUseCostNoNewPagesAndLaterOnesAreMappedAgain) {
    if (!HeapIsTheLibrarysOwn()) {
        GTEST_SKIP() << "A sanitizer's heap is its own";
    }
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
    std::unique_ptr<void, FreeBlock> fresh;
    // The fixture's own measure: without the heap made ahead, clearing the block takes new pages.
    EXPECT_GT(FaultsOfFilledBlock(fresh), newPages / 2);
    fresh.reset();

    ResidentHeap heap(2 * blockBytes);
    std::unique_ptr<void, FreeBlock> first;
    std::unique_ptr<void, FreeBlock> second;
    long faults = 0;
    heap.Use([&] { faults += FaultsOfFilledBlock(first); });
    heap.Use([&] { faults += FaultsOfFilledBlock(second); });
    EXPECT_LT(faults, newPages / 8);

    // Once used, a large block is the system's own again, and its pages go back as soon as it is freed.
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    const std::unique_ptr<void, FreeBlock> after(TakenBlock());
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + blockBytes);
}

TEST(ResidentHeap, GivesItsPagesBackWhenNeverUsed) {
    const std::size_t before = mallinfo2().arena;
    {
        const ResidentHeap unused(2 * blockBytes);
    }
    if (HeapIsTheLibrarysOwn()) {
        GiveBackFreeMemory();
        EXPECT_LT(mallinfo2().arena, before + blockBytes);
    }
}

} // namespace
} // namespace Engine
