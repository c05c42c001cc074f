#pragma once

#include "engine/core/List.h"
#include "engine/core/Type.h"

namespace Lexora {

/// What a line of dialogue says besides its words: who speaks it, in which pose and with which face. It has one row
/// for each text key, and one value in a row for each column.
class ParametersObject {
public:
    using ParameterObject = Engine::List<std::string>;

    static void Describe(Engine::Type<ParametersObject>& type) { type.Field("keys", &ParametersObject::keys); }

    void AddParameters(ParameterObject row) { parameters.push_back(std::move(row)); }
    bool HasRow(int row) const { return parameters.HasIndex(row); }
    /// None for an unknown row or column, or an empty value.
    std::optional<std::string> GetParameter(int row, std::string_view column) const {
        const int place = keys.IndexOf(column);
        if (!HasRow(row) || !parameters[row].HasIndex(place) || parameters[row][place].empty()) {
            return std::nullopt;
        }
        return parameters[row][place];
    }

    /// The columns' names.
    Engine::List<std::string> keys;

private:
    Engine::List<ParameterObject> parameters;
};

} // namespace Lexora
