#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Event.h"

namespace Engine {

/// A call that content wires up: `{on: /Hud, call: MainHudController.ShowArrows, with: [Left]}`. Without `on` it is a
/// call on the object that carries it. `Object.SetActive`, `Object.Destroy` and any component's `SetEnabled` work too.
class WiredCall {
public:
    /// A method that takes more arguments than were written gets `offered` instead. Does nothing once the target is
    /// gone; an exception ends this call alone.
    void Invoke(std::span<const Node> offered = {}) const;

    const std::string& MethodName() const { return method; }

private:
    friend struct Codec<WiredCall>;

    Ref<Described> target;
    std::string method;
    std::vector<Node> arguments;
};

template <>
struct Codec<WiredCall> {
    static void Load(WiredCall& value, const Node& node, Reader& reader);
    static Node Save(const WiredCall& value, SaveStyle style);
    static void Copy(WiredCall& value, const WiredCall& original, const Copier& copier);
};

/// An event that content can listen to as well, such as a button's. As a field it is the list of wired calls, which run
/// before the handlers that code added; a copy takes only the former.
template <class... Args>
class WiredEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        const Event<Args...> handlers = *this;
        if (!calls.empty()) {
            const std::vector<Node> offered{SaveValue(args, SaveStyle::Script)...};
            for (const WiredCall& call : calls.Snapshot()) {
                call.Invoke(offered);
            }
        }
        handlers.Raise(args...);
    }

    const List<WiredCall>& Calls() const { return calls; }

private:
    friend struct Codec<WiredEvent>;

    List<WiredCall> calls;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
    using Wired = WiredEvent<Args...>;

    static void Load(Wired& value, const Node& node, Reader& reader) {
        value.calls = LoadValue<List<WiredCall>>(node, reader);
    }
    static Node Save(const Wired& value, SaveStyle style) { return SaveValue(value.calls, style); }
    static void Copy(Wired& value, const Wired& original, const Copier& copier) {
        CopyValue(value.calls, original.calls, copier);
    }
};

/// Calls the described method on every component of the object that has it, as an animation event does, and tells
/// whether any had. An exception ends that one call.
bool CallByName(const Object& object, std::string_view method, std::span<const Node> arguments = {});

} // namespace Engine
