/*
 * Turns calls written in content into a target, a method name and arguments, and makes them when
 * an event is raised. Loading resolves the target and reports mistakes through the reader, so that
 * they show up before the event is ever raised. Invoking looks the method up again by name and
 * reads the arguments with a reader of its own, under a guard.
 */
#include "engine/scene/WiredEvent.h"

#include "engine/assets/ContentReader.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view setEnabled = "SetEnabled";

struct WrittenCall {
    static void Describe(Type<WrittenCall>& type) {
        type.Field("on", &WrittenCall::on).Field("call", &WrittenCall::call).Field("with", &WrittenCall::with);
    }

    Ref<Object> on;
    std::string call;
    Node with;
};

// Gives the object itself for its own type, otherwise its first component of the named class or
// one derived from it. Null for an unregistered name or when no component fits.
Described* FindTarget(Object& object, std::string_view typeName) {
    const TypeInfo* type = Types::Find(typeName);
    if (type == &TypeOf<Object>()) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        if (type && component->Description().Is(*type)) {
            return component.get();
        }
    }
    return nullptr;
}

void CheckArguments(const Described& target, std::string_view name, std::span<const Node> arguments, const Node& node,
                    Reader& reader) {
    const MethodInfo* method = target.Description().FindMethod(name);
    // SetEnabled needs no description, but only components have it.
    if (!method && (name != setEnabled || !dynamic_cast<const Component*>(&target))) {
        // An empty list passes whatever the arity, since Invoke can fill it from the event. Two
        // arguments for a method that takes one are reported.
        reader.Report(node, fmt::format("{} has no method {}", target.Description().Name(), name));
    } else if (const std::size_t arity = method ? method->arity : 1; !arguments.empty() && arguments.size() != arity) {
        reader.Report(node, fmt::format("{} takes {} arguments, not {}", name, arity, arguments.size()));
    } else if (method && !arguments.empty()) {
        method->Call(nullptr, arguments, reader);
    }
}

} // namespace

void WiredCall::Invoke(std::span<const Node> offered) const {
    if (!target) {
        return;
    }
    Guard(target->Lifeline().get(), [&] {
        ContentReader reader;
        const MethodInfo* described = target->Description().FindMethod(method);
        // Offered values are taken all or none: a single written argument keeps them out. A
        // described method without parameters gets the empty list even when the event offers
        // something.
        const bool takesOffered = arguments.empty() && (!described || described->arity > 0);
        const std::span<const Node> given = takesOffered ? offered : arguments;
        if (described) {
            target->CallMethod(method, given, reader);
        } else {
            target.As<Component>()->SetEnabled(LoadValue<bool>(given.empty() ? Node{} : given.front(), reader));
        }
    });
}

void Codec<WiredCall>::Load(WiredCall& value, const Node& node, Reader& reader) {
    Node complete = node;
    if (node.IsMap() && !node.Find("on")) {
        complete.Set("on", Node::Scalar(".")).source = node.source;
    }
    const auto written = LoadValue<WrittenCall>(complete, reader);
    if (!written.on) {
        return;
    }
    const std::size_t dot = written.call.find('.');
    if (dot == std::string::npos) {
        reader.Report(node, "expected call: Type.Method");
        return;
    }
    // "MainHudController.ShowArrows" splits at index 17 into the type and, from 18 on, the method.
    const std::string typeName = written.call.substr(0, dot);
    value.target = FindTarget(*written.on, typeName);
    if (!value.target) {
        reader.Report(node, fmt::format("{} has no {}", written.on->Path(), typeName));
        return;
    }
    value.method = written.call.substr(dot + 1);
    // A lone scalar counts as a list of one, so `with: Left` equals `with: [Left]`.
    value.arguments = written.with.IsScalar() ? std::vector{written.with} : written.with.items;
    CheckArguments(*value.target, value.method, value.arguments, node, reader);
}

Node Codec<WiredCall>::Save(const WiredCall& value, SaveStyle) {
    return Node::Scalar(value.method);
}

void Codec<WiredCall>::Copy(WiredCall& value, const WiredCall& original, const Copier& copier) {
    value = original;
    // The assignment leaves the target of the original in place; this lets the copier redirect it.
    CopyValue(value.target, original.target, copier);
}

bool CallByName(const Object& object, std::string_view method, std::span<const Node> arguments) {
    bool found = false;
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        // A method called earlier in the loop may have destroyed this component.
        if (component && component->Description().FindMethod(method)) {
            found = true;
            ContentReader reader;
            Guard(component->Lifeline().get(), [&] { component->CallMethod(method, arguments, reader); });
        }
    }
    return found;
}

} // namespace Engine
