#pragma once

#include "engine/core/Guid.h"
#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

namespace Kestrune::ZovodUzevodivo {
class VariableBase;
}

namespace Kestrune::Inventory {

enum class operation { greater, less, equal, greaterEqual, lessEqual, different };

/// Compares a save variable with a text or with another variable. Whatever is missing or does not parse is false.
struct NewGenericVarInfo {
    static void Describe(Engine::Type<NewGenericVarInfo>& type);

    bool Evaluate() const;
    /// Order compares dates or numbers; equality compares the stored text exactly.
    bool Operation(const ZovodUzevodivo::VariableBase& declaration, std::string_view text) const;

    std::string variable;
    Inventory::operation operation = operation::equal;
    std::string value = "0";
    bool compareVar = false;
    std::string variableToCompare;
};

/// The "if" of a price modifier: all its comparisons must hold.
class NVarModifier {
public:
    static void Describe(Engine::Type<NVarModifier>& type);

    bool Evaluate() const;

    void AddVariable(Engine::Guid variable, operation comparison, std::string value);
    void AddVariable(Engine::Guid variable, operation comparison, Engine::Guid other);
    void RemoveVariable(int index) { variables.RemoveAt(index); }

    // Each gives false when there is no such comparison.
    bool ChangeVariable(int index, NewGenericVarInfo comparison);
    bool ChangeValues(int index, Engine::Guid variable, operation comparison, std::string value);
    bool ChangeValues(int index, Engine::Guid variable, operation comparison, Engine::Guid other);

private:
    Engine::List<NewGenericVarInfo> variables;
};

} // namespace Kestrune::Inventory
