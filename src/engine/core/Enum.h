#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// The names of an `enum class` are read from the compiler for the values -1 to 126 and for single bits. An enumeration
/// with other values lists them: `template <> inline constexpr std::array Engine::sparseValues<Key>{Key::A, Key::B};`
template <class E>
inline constexpr std::array<E, 0> sparseValues{};

struct Enumerator {
    std::string_view name;
    long long value = 0;
};

namespace Detail {

inline constexpr std::size_t smallValues = 128;
inline constexpr std::size_t highBits = 24;

template <class E>
constexpr E Candidate(std::size_t index) {
    if (index < smallValues) {
        return static_cast<E>(static_cast<int>(index) - 1);
    }
    if (index < smallValues + highBits) {
        return static_cast<E>(smallValues << (index - smallValues));
    }
    return sparseValues<E>[index - smallValues - highBits];
}

template <auto... values>
constexpr const char* Spell() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ReadEnumerators(std::string_view spelling, std::span<const long long> values);

} // namespace Detail

/// The members of an enumeration, by rising value.
template <class E>
    requires std::is_enum_v<E>
const std::vector<Enumerator>& Enumerators() {
    static const auto members = []<std::size_t... index>(std::index_sequence<index...>) {
        static constexpr std::array values{static_cast<long long>(Detail::Candidate<E>(index))...};
        return Detail::ReadEnumerators(Detail::Spell<Detail::Candidate<E>(index)...>(), values);
    }(std::make_index_sequence<Detail::smallValues + Detail::highBits + sparseValues<E>.size()>{});
    return members;
}

/// The member's name, or the number when no member has that value.
std::string EnumName(std::span<const Enumerator> members, long long value);
std::optional<long long> EnumValue(std::span<const Enumerator> members, std::string_view name);

template <class E>
std::string EnumName(E value) {
    return EnumName(Enumerators<E>(), static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumValue(Enumerators<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& member : Enumerators<E>()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

/// For enumerations of flags: whether `value` has every bit of `flags`.
template <class E>
constexpr bool HasFlags(E value, E flags) {
    using Bits = std::underlying_type_t<E>;
    return (static_cast<Bits>(value) & static_cast<Bits>(flags)) == static_cast<Bits>(flags);
}

} // namespace Engine
