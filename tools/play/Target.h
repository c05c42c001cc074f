#pragma once

#include "engine/scene/Object.h"

namespace Play {

/// How a script names objects: by the end of their path (`Hud/Promote`), by a component (`@Promote`) or by the method
/// that their button calls (`>OnClickPromote`), or by a path below an object with a component (`@Seat/Sprite`, the
/// child `Sprite` of every seat, or with `@Seat[FIELD=VALUE]/Sprite` of the seats that pass the filter); then any
/// `[FIELD=VALUE]` filters, and `#n` for the n-th match alone.
class Target {
public:
    /// Throws a ScriptError when the text is malformed or names an unknown class.
    explicit Target(std::string_view written);

    /// Splits `TARGET.FIELD`.
    static std::pair<Target, std::string> WithField(std::string_view written);

    /// The active matches, in tree order.
    Engine::List<Engine::Ref<Engine::Object>> Matches() const;
    /// Empty when there is no match.
    Engine::Ref<Engine::Object> First() const;
    /// A field of the match's components, or of the object itself; `a.b` and `a.0` reach into records and lists, and
    /// `a.count` is a list's length.
    std::optional<std::string> Read(const Engine::Object& match, std::string_view field) const;

    const std::string& Text() const { return text; }

private:
    bool IsNamed(const Engine::Object& object) const;
    bool Passes(const Engine::Object& object, const std::pair<std::string, std::string>& filter) const;

    std::string text;
    std::string name;
    const Engine::TypeInfo* type = nullptr;
    /// After `@Type/`: the path from the object with that component to the match.
    std::string below;
    /// Those of `@Type[FIELD=VALUE]/Path`, for the object with the component.
    std::vector<std::pair<std::string, std::string>> holderFilters;
    std::vector<std::pair<std::string, std::string>> filters;
    /// From 1; 0 for all.
    int place = 0;
};

/// Numbers compare as numbers, booleans ignoring case, and the rest as text. Throws a ScriptError on an unknown
/// operator.
bool Compare(std::string_view found, std::string_view operation, std::string_view wanted);

} // namespace Play
