/*
 * Evaluates a list of comparisons on persistent variables, all of which must hold. A comparison
 * keeps its variables as GUID text, which Declaration resolves anew at each evaluation, and its
 * right-hand side is either a fixed text or the current text of a second variable. Operation then
 * compares the declaration with that text, through Order for the four ordering operations and
 * directly for equality. The Add and Change methods build their entries with Comparing, whose
 * overloads set compareVar to match the kind of right-hand side.
 */
#include "economy/trading/NVarModifier.h"

#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::Inventory {

using Engine::Guid;
using ZovodUzevodivo::VariableBase;

namespace {

const VariableBase* Declaration(std::string_view guidText) {
    const auto guid = Guid::Parse(guidText);
    return guid ? SaveManager::GetPersistentVariableBase(*guid) : nullptr;
}

// The declared type decides how the text is parsed: as a date for DateTime, as a double for
// everything else. Text that does not parse gives unordered, which fails all four tests against 0,
// including >= and <=.
std::partial_ordering Order(const VariableBase& declaration, std::string_view text) {
    if (declaration.IdType() == ZovodUzevodivo::TypeData::DateTime) {
        const auto date = Engine::DateTime::Parse(text);
        return date ? declaration.GetValue<Engine::DateTime>() <=> *date : std::partial_ordering::unordered;
    }
    const auto number = Engine::Numbers::ParseDouble(text);
    return number ? declaration.GetValue<double>() <=> *number : std::partial_ordering::unordered;
}

NewGenericVarInfo Comparing(Guid variable, operation comparison, std::string value) {
    return {.variable = variable.ToString(), .operation = comparison, .value = std::move(value)};
}

NewGenericVarInfo Comparing(Guid variable, operation comparison, Guid other) {
    return {.variable = variable.ToString(),
            .operation = comparison,
            .compareVar = true,
            .variableToCompare = other.ToString()};
}

} // namespace

void NewGenericVarInfo::Describe(Engine::Type<NewGenericVarInfo>& type) {
    type.Field("variable", &NewGenericVarInfo::variable)
        .Field("operation", &NewGenericVarInfo::operation)
        .Field("value", &NewGenericVarInfo::value)
        .Field("compareVar", &NewGenericVarInfo::compareVar)
        .Field("variableToCompare", &NewGenericVarInfo::variableToCompare);
}

bool NewGenericVarInfo::Evaluate() const {
    const VariableBase* first = Declaration(variable);
    // A variable that cannot be found makes the comparison false, even for operation::different.
    if (!first || !compareVar) {
        return first && Operation(*first, value);
    }
    const VariableBase* second = Declaration(variableToCompare);
    // The second variable takes part as text, so it is parsed by the type of the first, not by its
    // own.
    return second && Operation(*first, second->Value());
}

bool NewGenericVarInfo::Operation(const VariableBase& declaration, std::string_view text) const {
    // The member hides the enum of the same name here, but before :: only types and namespaces are
    // looked up, so the case labels still find the enum.
    switch (operation) {
    case operation::greater:
        return Order(declaration, text) > 0;
    case operation::less:
        return Order(declaration, text) < 0;
    case operation::greaterEqual:
        return Order(declaration, text) >= 0;
    case operation::lessEqual:
        return Order(declaration, text) <= 0;
    case operation::equal:
        // Text has to match character for character: "1" and "1.0" are different here, though
        // greaterEqual and lessEqual both hold for them as numbers.
        return declaration.Value() == text;
    case operation::different:
        return declaration.Value() != text;
    }
    return false;
}

void NVarModifier::Describe(Engine::Type<NVarModifier>& type) {
    type.Field("variables", &NVarModifier::variables);
}

bool NVarModifier::Evaluate() const {
    // An empty list holds, so a modifier without comparisons sets no condition.
    return std::ranges::all_of(variables, &NewGenericVarInfo::Evaluate);
}

void NVarModifier::AddVariable(Guid variable, operation comparison, std::string value) {
    variables.push_back(Comparing(variable, comparison, std::move(value)));
}

void NVarModifier::AddVariable(Guid variable, operation comparison, Guid other) {
    variables.push_back(Comparing(variable, comparison, other));
}

bool NVarModifier::ChangeVariable(int index, NewGenericVarInfo comparison) {
    if (variables.HasIndex(index)) {
        variables[index] = std::move(comparison);
    }
    return variables.HasIndex(index);
}

bool NVarModifier::ChangeValues(int index, Guid variable, operation comparison, std::string value) {
    // The entry is replaced as a whole, so switching from a variable to a fixed text also resets
    // compareVar.
    return ChangeVariable(index, Comparing(variable, comparison, std::move(value)));
}

bool NVarModifier::ChangeValues(int index, Guid variable, operation comparison, Guid other) {
    return ChangeVariable(index, Comparing(variable, comparison, other));
}

} // namespace Kestrune::Inventory
