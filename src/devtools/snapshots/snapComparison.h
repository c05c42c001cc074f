#pragma once

#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

#include <optional>

namespace ZovodUzevodivo::Cheats {

/// A variable that differs between two saves.
struct varList {
    static void Describe(Engine::Type<varList>& type);

    std::string idVar;
    std::string name;
    std::string val1;
    std::string val2;
    /// What is to be written in their place.
    std::optional<std::string> overValue;
    bool included = true;
};

/// The variables of one collection that differ between two saves.
struct snapComparison {
    static void Describe(Engine::Type<snapComparison>& type);

    /// What the second save has that the first has not, by collection in the order of their first differences. None
    /// when either is no save.
    static std::optional<Engine::List<snapComparison>> Between(std::string_view first, std::string_view second);

    bool GroupIncluded() const;
    void SetGroupIncluded(bool included);

    std::string collection;
    Engine::List<varList> variables;
};

} // namespace ZovodUzevodivo::Cheats
