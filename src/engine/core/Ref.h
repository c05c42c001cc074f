#pragma once

#include "engine/core/Fault.h"
#include "engine/core/Tracked.h"

#include <concepts>
#include <cstddef>

namespace Engine {

/// A weak handle on a tracked thing, or on an interface that one implements. It tests empty from the moment its target
/// is destroyed, yet can be followed until the end of that frame. Following it later, or when it was never set, throws.
/// T may be only declared wherever no Ref is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target) {
        if (target) {
            life = dynamic_cast<const Tracked&>(*target).Lifeline();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Peek()), life(other.life) {}

    explicit operator bool() const { return life && !life->destroyed; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Peek()) {
            ThrowEmptyRef(typeid(T*), life != nullptr);
        }
        return pointer;
    }

    /// The target, or null when the handle tests empty. Not for keeping.
    T* Get() const { return *this ? pointer : nullptr; }
    /// Whether it was ever pointed at something, gone or not.
    bool WasSet() const { return life != nullptr; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Peek());
    }

    /// Handles are equal when they were pointed at the same thing, even after it is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life == other.life;
    }
    bool operator==(const T* other) const { return other && Peek() == other; }
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Ref;

    T* Peek() const { return life && life->target ? pointer : nullptr; }

    T* pointer = nullptr;
    std::shared_ptr<Life> life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
