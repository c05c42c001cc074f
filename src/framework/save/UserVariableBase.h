#pragma once

#include "engine/core/Guid.h"

#include <vector>

namespace Kestrune::ZovodUzevodivo {

/// The player's value of one variable, as text. The save document is a JSON list of these.
struct UserVariableBase {
    /// The records of a save document, in its order: a JSON list of objects, each with a GUID text under "IdVariable"
    /// and a text or null under "value". Other members are ignored, and of two records with one GUID the later value
    /// counts. Any other text, an empty one too, is not a save that the store wrote, and gives none.
    static std::optional<std::vector<UserVariableBase>> ParseDocument(std::string_view document);
    /// What can still be read of a text that is not a save document: the records of that shape that it holds.
    static std::vector<UserVariableBase> SalvageDocument(std::string_view document);
    static std::string WriteDocument(const std::vector<UserVariableBase>& records);

    Engine::Guid IdVariable() const { return idVariable; }
    int CompareTo(const UserVariableBase& other) const;

    friend bool operator==(const UserVariableBase&, const UserVariableBase&) = default;

    Engine::Guid idVariable;
    /// None reads as if the variable had never been written.
    std::optional<std::string> value;
};

} // namespace Kestrune::ZovodUzevodivo
