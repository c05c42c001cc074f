/*
 * Applies edits that arrive as texts to declared variables. Each edit finds its variable by GUID,
 * is checked against the variable's kind, has its result worked out as text and is then written
 * through SetValueText. Arithmetic runs in doubles and is turned back to text only where the kind
 * can hold the number. An edit that is refused leaves its variable as it was, and the rest of the
 * list still runs.
 */
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"

#include <cmath>

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;
using VarOperations = SaveManager::VarOperations;

bool IsNumeric(TypeData kind) {
    return kind == TypeData::Int || kind == TypeData::Float || kind == TypeData::Double;
}

// Default and Assign suit every kind because they only copy a text.
bool Suits(VarOperations operation, TypeData kind) {
    if (operation == VarOperations::Default || operation == VarOperations::Assign) {
        return true;
    }
    // Relies on the order of VarOperations, where the arithmetic follows Negate. A Bool may be
    // negated but not added to, and String and DateTime take neither.
    return operation >= VarOperations::Negate &&
           (IsNumeric(kind) || (operation == VarOperations::Negate && kind == TypeData::Bool));
}

// A zero operand does not fail here: Divide and Module then give infinity or NaN, which TextAs has
// to turn away. Module keeps the sign of `x`, so -7 and 3 give -1.
double Calculate(VarOperations operation, double x, double operand) {
    switch (operation) {
    case VarOperations::Add:
        return x + operand;
    case VarOperations::Subtract:
        return x - operand;
    case VarOperations::Multiply:
        return x * operand;
    case VarOperations::Divide:
        return x / operand;
    case VarOperations::Module:
        return std::fmod(x, operand);
    default:
        return x;
    }
}

/// None when a variable of that kind cannot hold the number.
std::optional<std::string> TextAs(TypeData kind, double number) {
    if (kind == TypeData::Int) {
        // The fraction is dropped: an Int of 7 divided by 2 is 3.5 and is stored as 3.
        const std::optional<int> whole = Numbers::Truncate(number);
        return whole ? std::optional(ValueText(*whole)) : std::nullopt;
    }
    // The range is tested before the number is narrowed, as a double such as 1e39 is beyond the
    // largest float, about 3.4e38.
    if (!std::isfinite(number) || (kind == TypeData::Float && std::abs(number) > std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return kind == TypeData::Float ? ValueText(static_cast<float>(number)) : ValueText(number);
}

std::optional<std::string> Negated(const VariableBase& variable) {
    if (variable.IdType() == TypeData::Bool) {
        const std::optional<bool> flag = Numbers::ParseBool(variable.Value());
        return flag ? std::optional(ValueText(!*flag)) : std::nullopt;
    }
    // Written as a 64-bit float whatever the kind, provided that the kind can hold it.
    const std::optional<double> x = Numbers::ParseDouble(variable.Value());
    // TextAs serves only as a range test here and its text is discarded. An Int of -2147483648
    // gives none, because 2147483648 is past the largest int.
    return x && TextAs(variable.IdType(), -*x) ? std::optional(ValueText(-*x)) : std::nullopt;
}

// Gives the text to store, or none when an operand cannot be read or the result does not fit.
// Default yields the declared default's text, which is then written like any other value.
std::optional<std::string> ResultOf(const SaveManager::OperationOnVariable& edit, const VariableBase& variable) {
    switch (edit.operation) {
    case VarOperations::Default:
        return variable.DefaultValue();
    case VarOperations::Assign:
        return edit.value;
    case VarOperations::Negate:
        return Negated(variable);
    default:
        const std::optional<double> x = Numbers::ParseDouble(variable.Value());
        const std::optional<double> operand = Numbers::ParseDouble(edit.value);
        return x && operand ? TextAs(variable.IdType(), Calculate(edit.operation, *x, *operand)) : std::nullopt;
    }
}

} // namespace

void SaveManager::OperationOnVariable::Describe(Type<OperationOnVariable>& type) {
    type.Field("idVariable", &OperationOnVariable::idVariable)
        .Field("value", &OperationOnVariable::value)
        .Field("operation", &OperationOnVariable::operation);
}

void SaveManager::OperationsOnVariables::Describe(Type<OperationsOnVariables>& type) {
    type.Field("Variables", &OperationsOnVariables::Variables);
}

bool SaveManager::VariablesAssimilation(const List<OperationOnVariable>& variables) {
    for (const OperationOnVariable& edit : variables) {
        // An id that is no GUID arrives here as the empty GUID.
        if (VariableBase* variable = GetPersistentVariableBase(edit.GuidVariable())) {
            // The result is ignored on purpose of the list: a refused edit is logged and does not
            // stop those after it.
            ApplyOperation(*variable, edit);
        }
    }
    return true;
}

bool SaveManager::JSONAssimilation(std::string_view json) {
    const auto edits = Json::FromJson<OperationsOnVariables>(json);
    if (!edits) {
        Log::Error("The text is not a list of operations on variables");
        return false;
    }
    return VariablesAssimilation(edits->Variables);
}

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable) {
    Log::Info("{} {} {}", EnumName(newVariable.operation), EnumName(variable.IdType()), variable.Value());
    if (!Suits(newVariable.operation, variable.IdType())) {
        Log::Warning("Invalid operation for variable type");
        return false;
    }
    std::optional<std::string> result = ResultOf(newVariable, variable);
    if (!result) {
        Log::Error("{} \"{}\" gives no value that {} can hold", EnumName(newVariable.operation), newVariable.value,
                   variable.FullPath());
        return false;
    }
    // Goes through the variable, so that its subscribers are told even when the result equals the
    // old value.
    variable.SetValueText(std::move(*result));
    return true;
}

} // namespace Kestrune::ZovodUzevodivo
