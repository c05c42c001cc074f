#pragma once

#include "engine/core/Guid.h"

#include <vector>

namespace Kestrune::ZovodUzevodivo {

/// The player's value of one variable, as text. The save document is a JSON list of these.
struct UserVariableBase {
    /// The records of a save document, in its order. Those without a valid GUID are skipped, and of two with one GUID
    /// the later value counts. An empty text and JSON's null have no records; anything else but an array gives none.
    static std::optional<std::vector<UserVariableBase>> ParseDocument(std::string_view document);
    static std::string WriteDocument(const std::vector<UserVariableBase>& records);

    Engine::Guid IdVariable() const { return idVariable; }
    int CompareTo(const UserVariableBase& other) const;

    friend bool operator==(const UserVariableBase&, const UserVariableBase&) = default;

    Engine::Guid idVariable;
    /// None reads as if the variable had never been written.
    std::optional<std::string> value;
};

} // namespace Kestrune::ZovodUzevodivo
