#pragma once

#include "engine/core/DateTime.h"

#include <concepts>
#include <typeinfo>

namespace Kestrune::ZovodUzevodivo {

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

/// The kinds of value that a save variable can be declared with, and the types that go with them.
struct PersistentTypeData {
    /// `Null` is any record; it is stored as JSON.
    enum class TypeData { Int = 0, Float = 1, String = 2, Bool = 3, DateTime = 4, Double = 5, Null = 99 };

    template <class T>
    static constexpr TypeData GetEnumFromType() {
        if constexpr (std::same_as<T, int>) {
            return TypeData::Int;
        } else if constexpr (std::same_as<T, float>) {
            return TypeData::Float;
        } else if constexpr (TextLike<T>) {
            return TypeData::String;
        } else if constexpr (std::same_as<T, bool>) {
            return TypeData::Bool;
        } else if constexpr (std::same_as<T, Engine::DateTime>) {
            return TypeData::DateTime;
        } else if constexpr (std::same_as<T, double>) {
            return TypeData::Double;
        } else {
            static_assert(!std::is_scalar_v<T>, "The store would drop this as a record; convert it to int or double.");
            return TypeData::Null;
        }
    }

    /// Records count as text. None for a code without a name.
    static const std::type_info* GetTypeFromEnum(TypeData enumData);
    /// Whether `text` is a value of that kind as it stands.
    static bool IsValueOf(TypeData kind, std::string_view text);
};

using TypeData = PersistentTypeData::TypeData;

/// A type that is stored as its own text rather than as JSON.
template <class T>
concept PlainValue = PersistentTypeData::GetEnumFromType<T>() != TypeData::Null;

} // namespace Kestrune::ZovodUzevodivo
