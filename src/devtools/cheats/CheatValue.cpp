/*
 * Turns cheat arguments into text and back through one table that pairs a type name with a parser.
 * Naming a value goes by its variant index, parsing by a search for the name.
 */
#include "devtools/cheats/CheatValue.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace ZovodUzevodivo::Cheats {
namespace {

struct ValueKind {
    std::string_view name;
    std::optional<CheatValue> (*parse)(std::string_view text);
};

template <auto parse>
std::optional<CheatValue> ParseWith(std::string_view text) {
    // Widens the parser's own optional, such as one of int, to an optional CheatValue, so that all
    // parsers fit one pointer type.
    return parse(text);
}

/// In the order of CheatValue's alternatives.
constexpr std::array<ValueKind, std::variant_size_v<CheatValue>> kinds{{
    {"System.String", [](std::string_view text) { return std::optional<CheatValue>(std::string(text)); }},
    {"System.Boolean", ParseWith<Engine::Numbers::ParseBool>},
    {"System.Single", ParseWith<Engine::Numbers::ParseFloat>},
    {"System.Int32", ParseWith<Engine::Numbers::ParseInt>},
    {"System.Double", ParseWith<Engine::Numbers::ParseDouble>},
    {"System.DateTime", ParseWith<Engine::DateTime::Parse>},
}};

} // namespace

std::string_view FullTypeName(const CheatValue& value) {
    // Right only while the table keeps the order of the variant's alternatives.
    return kinds.at(value.index()).name;
}

std::string_view ShortTypeName(const CheatValue& value) {
    const std::string_view name = FullTypeName(value);
    // The last dot of "System.Int32" is at 6, so the name starts at 7.
    return name.substr(name.rfind('.') + 1);
}

std::string ToText(const CheatValue& value) {
    return std::visit([](const auto& held) { return Engine::Text::Of(held); }, value);
}

std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, std::string_view text) {
    const auto kind = std::ranges::find(kinds, fullTypeName, &ValueKind::name);
    if (kind == kinds.end()) {
        return std::nullopt;
    }
    if (auto value = kind->parse(text)) {
        return value;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, fullTypeName));
}

} // namespace ZovodUzevodivo::Cheats
