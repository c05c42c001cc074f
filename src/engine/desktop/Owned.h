#pragma once

#include <memory>

namespace Engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

/// Owns an object of a C library, and gives it back through that library's function.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace Engine
