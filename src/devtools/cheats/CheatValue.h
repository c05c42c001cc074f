#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <variant>

namespace ZovodUzevodivo::Cheats {

/// An argument of a cheat: one of the only types that a cheat can take.
using CheatValue = std::variant<std::string, bool, float, int, double, Engine::DateTime>;

/// What the server calls the value's type: "System.Int32".
std::string_view FullTypeName(const CheatValue& value);
/// "Int32".
std::string_view ShortTypeName(const CheatValue& value);
std::string ToText(const CheatValue& value);

/// None when no cheat can take that type. Throws std::invalid_argument when the text is not of the type.
std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, std::string_view text);

} // namespace ZovodUzevodivo::Cheats
