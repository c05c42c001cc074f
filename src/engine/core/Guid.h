#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. The default one is empty, all zeros, and names nothing.
class Guid {
public:
    constexpr Guid() = default;
    /// Throws std::invalid_argument unless `text` is a GUID; for a constexpr constant, that fails the build.
    constexpr explicit Guid(std::string_view text) {
        const std::optional<Guid> parsed = Parse(text);
        if (!parsed) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a GUID");
        }
        *this = *parsed;
    }

    /// A fresh one, from the engine's random source.
    static Guid New();
    /// Always the same for one path, so that content needs no pasted identifiers.
    static Guid FromPath(std::string_view path);

    /// Reads 32 hexadecimal digits in either case: bare or in groups of 8-4-4-4-12, with or without braces.
    static constexpr std::optional<Guid> Parse(std::string_view text) {
        if (text.starts_with('{') && text.ends_with('}')) {
            text = text.substr(1, text.size() - 2);
        }
        const std::string_view shape =
            text.size() == 32 ? "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" : "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
        if (text.size() != shape.size()) {
            return std::nullopt;
        }
        Guid result;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (shape[i] == '-' ? text[i] != '-' : !result.AppendDigit(text[i])) {
                return std::nullopt;
            }
        }
        return result;
    }
    /// In lower case and in groups.
    std::string ToString() const;

    constexpr bool IsEmpty() const { return *this == Guid(); }
    constexpr std::size_t Hash() const { return high ^ low; }

    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    constexpr bool AppendDigit(char digit) {
        const char lower = digit >= 'A' && digit <= 'F' ? static_cast<char>(digit - 'A' + 'a') : digit;
        const std::size_t value = std::string_view("0123456789abcdef").find(lower);
        high = high << 4 | low >> 60;
        low = low << 4 | (value & 0xf);
        return value != std::string_view::npos;
    }
    /// With the bits that tell how a GUID was made.
    Guid Stamped(std::uint64_t version) const;

    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const { return guid.Hash(); }
};
