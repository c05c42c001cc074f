#pragma once

#include "engine/core/Fault.h"
#include "engine/core/Tracked.h"

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

/// A function with an owner. Once the owner is destroyed it tests empty and calling it does nothing, so it may capture
/// `this` freely. An exception ends the call alone.
template <class Result, class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Handler(Owner* owner, Method method)
        : life(owner->Lifeline()), name(NameOf(method)),
          function([owner, method](Args... args) { return static_cast<Result>((owner->*method)(args...)); }) {}

    Handler(const Tracked* owner, std::function<Result(Args...)> function)
        : life(owner->Lifeline()), function(std::move(function)) {}

    /// A plain function needs no owner.
    Handler(Result (*function)(Args...)) : name(NameOf(function)), function(function) {}

    explicit operator bool() const { return function && !(life && life->destroyed); }

    void operator()(Args... args) const
        requires std::is_void_v<Result>
    {
        // On a copy, since the call may replace or free this very handler.
        if (const Handler call = *this) {
            Guard(call.life.get(), [&] { call.function(args...); });
        }
    }

    /// None when the owner is gone or the call ended in a fault.
    std::optional<Result> operator()(Args... args) const
        requires(!std::is_void_v<Result>)
    {
        std::optional<Result> result;
        if (const Handler call = *this) {
            Guard(call.life.get(), [&] { result = call.function(args...); });
        }
        return result;
    }

    /// Empties it and then calls what it held, so that the call can set the next one.
    void Fire(Args... args) { std::exchange(*this, {})(args...); }

    bool BelongsTo(const Tracked* owner) const { return life && life->target == owner; }
    /// Whether both are the same method of the same owner, or the same plain function.
    bool SameAs(const Handler& other) const { return name != Name{} && name == other.name && life == other.life; }

private:
    /// The bits of a function or method pointer; all zero for a lambda.
    using Name = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Pointer>
    static Name NameOf(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Name));
        Name bits{};
        std::memcpy(bits.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
        return bits;
    }

    std::shared_ptr<Life> life;
    Name name{};
    std::function<Result(Args...)> function;
};

/// What to do when something ends: `{this, &Shop::OnClosed}` or `{this, [this] { ... }}`.
template <class... Args>
using Callback = Handler<void, Args...>;

} // namespace Engine
