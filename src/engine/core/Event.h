#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// Handlers in the order added. One added twice runs twice, removing an absent one is harmless, and each dies with its
/// owner. A raise goes over the list as it was when the raise began.
template <class Result, class... Args>
class HandlerList {
public:
    using Entry = Handler<Result, Args...>;

    void Add(Entry handler) {
        std::erase_if(handlers, [](const Entry& entry) { return !entry; });
        handlers.push_back(std::move(handler));
    }
    /// `call` is a method of the owner, or a lambda; only a method can be removed by name.
    void Add(auto* owner, auto call) { Add(Entry(owner, std::move(call))); }

    /// Removes the latest addition of that handler.
    void Remove(const Entry& handler) {
        const auto found =
            std::find_if(handlers.rbegin(), handlers.rend(), [&](const Entry& entry) { return entry.SameAs(handler); });
        if (found != handlers.rend()) {
            handlers.erase(std::next(found).base());
        }
    }
    void Remove(auto* owner, auto method) { Remove(Entry(owner, method)); }

    /// Adds the method at the end, taking away an earlier addition of it.
    void AddOnce(auto* owner, auto method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void RemoveAllOf(const Tracked* owner) {
        std::erase_if(handlers, [owner](const Entry& entry) { return entry.BelongsTo(owner); });
    }
    void Clear() { handlers.clear(); }
    bool HasHandlers() const {
        return std::any_of(handlers.begin(), handlers.end(), [](const Entry& entry) { return bool(entry); });
    }

protected:
    std::vector<Entry> Snapshot() const { return handlers; }

private:
    std::vector<Entry> handlers;
};

/// Tells whoever listens that something happened.
template <class... Args>
class Event : public HandlerList<void, Args...> {
public:
    void Raise(Args... args) const {
        for (const auto& handler : this->Snapshot()) {
            handler(args...);
        }
    }
};

/// An event that passes each handler's result to the next.
template <class Value, class... Args>
class Relay : public HandlerList<Value, Value, Args...> {
public:
    Value Raise(Value value, Args... args) const {
        for (const auto& handler : this->Snapshot()) {
            value = handler(value, args...).value_or(value);
        }
        return value;
    }
    /// Gives every handler the same value, and ignores what they make of it.
    void Announce(const Value& value, Args... args) const {
        for (const auto& handler : this->Snapshot()) {
            handler(value, args...);
        }
    }
};

} // namespace Engine
