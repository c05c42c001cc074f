#include "engine/core/Memory.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZANDORO_OWN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZANDORO_OWN_HEAP 1
#endif
#endif

namespace Engine {

void GiveBackFreeMemory() {
#ifndef ZANDORO_OWN_HEAP
    malloc_trim(0);
#endif
}

} // namespace Engine
