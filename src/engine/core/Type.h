#pragma once

#include "engine/core/Codec.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <tuple>

namespace Engine {

/// What a class says about itself, once, in `static void Describe(Type<T>& type)`. The loader, copying, calls by name,
/// JSON and the tools all work from this. A class that adds nothing to its base's description needs no Describe.
/// Names are literals. The classes that its Ref fields point at must be complete where Describe is defined.
template <class T>
class Type {
public:
    /// Takes over the description of a base. Component and Asset themselves need no mention.
    template <class B>
    Type& Base() {
        info.base = &TypeOf<B>();
        info.upcast = [](void* value) -> void* { return static_cast<B*>(static_cast<T*>(value)); };
        return *this;
    }

    /// Authored data: loaded from content and copied with its object. `refersTo` tells the content check what kind of
    /// name a text, or each text of a list, is; see Checks.h.
    template <class V, class Owner>
    Type& Field(std::string_view name, V Owner::* member, std::string_view refersTo = {}) {
        auto& field = AddMember(name, std::make_unique<FieldOf<V>>(member));
        field.authored = true;
        field.refersTo = refersTo;
        return *this;
    }

    /// Run-time data that scripts can read: a data member, or a const method without parameters.
    template <class Getter>
    Type& State(std::string_view name, Getter getter) {
        AddMember(name, std::make_unique<StateOf<Getter>>(getter));
        return *this;
    }

    /// A method that buttons, animation events, flowcharts and delayed calls can name. A routine is started.
    template <class Result, class Owner, class... Args>
    Type& Method(std::string_view name, Result (Owner::*method)(Args...)) {
        return AddMethod<Args...>(name, method);
    }
    template <class Result, class Owner, class... Args>
    Type& Method(std::string_view name, Result (Owner::*method)(Args...) const) {
        return AddMethod<Args...>(name, method);
    }
    template <class Result, class... Args>
    Type& Method(std::string_view name, Result (*function)(Args...)) {
        return AddMethod<Args...>(name, [function](T&, Args... args) { return function(args...); });
    }

private:
    friend const TypeInfo& TypeOf<T>();

    template <class V>
    struct FieldOf final : MemberInfo {
        explicit FieldOf(V T::* member) : member(member) {}

        Node Save(const void* owner, SaveStyle style) const override {
            return SaveValue(static_cast<const T*>(owner)->*member, style);
        }
        void Load(void* owner, const Node& node, Reader& reader) const override {
            Codec<V>::Load(static_cast<T*>(owner)->*member, node, reader);
        }
        void Copy(void* owner, const void* original, const Copier& copier) const override {
            CopyValue(static_cast<T*>(owner)->*member, static_cast<const T*>(original)->*member, copier);
        }

        V T::* member;
    };

    template <class Getter>
    struct StateOf final : MemberInfo {
        explicit StateOf(Getter getter) : getter(getter) {}

        Node Save(const void* owner, SaveStyle style) const override {
            return SaveValue(std::invoke(getter, *static_cast<const T*>(owner)), style);
        }

        Getter getter;
    };

    template <class Function, class... Args>
    struct MethodOf final : MethodInfo {
        explicit MethodOf(Function function) : function(function) {}

        void Call(void* owner, [[maybe_unused]] std::span<const Node> arguments,
                  [[maybe_unused]] Reader& reader) const override {
            [[maybe_unused]] std::size_t next = 0;
            // Braces, so that the arguments are read from left to right.
            std::tuple<Args...> values{LoadValue<Args>(arguments[next++], reader)...};
            if (owner) {
                std::apply([&](Args&... args) { Invoke(*static_cast<T*>(owner), args...); }, values);
            }
        }

        void Invoke(T& owner, Args&... args) const {
            if constexpr (requires { owner.StartRoutine(std::invoke(function, owner, args...)); }) {
                owner.StartRoutine(std::invoke(function, owner, args...));
            } else {
                std::invoke(function, owner, args...);
            }
        }

        Function function;
    };

    Type() {
        info.name = TypeName(typeid(T));
        if constexpr (std::is_base_of_v<Described, T> && std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Described> { return std::make_unique<T>(); };
        }
        if constexpr (requires { &T::Describe; }) {
            Take(&T::Describe);
        }
        Types::Index(typeid(T), info);
    }

    template <class Describer>
    void Take(void (*describe)(Type<Describer>&)) {
        if constexpr (std::is_same_v<Describer, T>) {
            describe(*this);
        } else {
            Base<Describer>();
        }
    }

    MemberInfo& AddMember(std::string_view name, std::unique_ptr<MemberInfo> member) {
        member->name = name;
        return *info.members.emplace_back(std::move(member));
    }

    template <class... Args, class Function>
    Type& AddMethod(std::string_view name, Function function) {
        auto& method =
            *info.methods.emplace_back(std::make_unique<MethodOf<Function, std::decay_t<Args>...>>(function));
        method.name = name;
        method.arity = sizeof...(Args);
        return *this;
    }

    TypeInfo info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> type;
    return type.info;
}

/// Lets content name these classes. Registering one again does nothing.
template <class... Classes>
void Register() {
    (Types::Publish(TypeOf<Classes>()), ...);
}

} // namespace Engine
