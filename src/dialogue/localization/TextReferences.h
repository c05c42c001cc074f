#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Lexora {

/// Something in braces that a text stands in for.
struct TextReference {
    enum class Kind {
        /// `{%Key}`
        Key,
        /// `{$GUID}` or `{$Collection:Name}`
        SaveVariable,
        /// `{$name}`
        GlobalVariable,
        /// `{$1}`
        Parameter,
    };

    /// As it stands in the text.
    std::string Written() const { return (kind == Kind::Key ? "{%" : "{$") + name + "}"; }
    /// What shows in its place when it names nothing.
    std::string Unresolved() const { return (kind == Kind::Key ? "[%" : "[$") + name + "]"; }

    Kind kind;
    std::string name;
};

std::vector<TextReference> FindReferences(std::string_view text);

/// Replaces every reference, and those that the replacements bring, up to a fixed depth.
std::string ReplaceReferences(std::string text,
                              const std::function<std::optional<std::string>(const TextReference&)>& resolve);

} // namespace Lexora
