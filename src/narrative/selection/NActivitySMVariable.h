#pragma once

#include "framework/save/SaveManager.h"

#include <variant>

namespace Kestrune::NarrativeEngine {

enum class VariableCompareOperator { Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals };
enum class NActivitySMVariableComparisonMode { Constant, Variable };

/// A condition on a save variable: its value against a constant, or against another variable of the same kind.
class NActivitySMVariable {
public:
    /// Doubles and records have no parsed value, so they are equal to nothing.
    using ParsedValue = std::variant<std::monostate, int, float, std::string, bool, Engine::DateTime>;
    using Conditions = Engine::List<NActivitySMVariable>;

    static void Describe(Engine::Type<NActivitySMVariable>& type);

    /// Whether the condition holds now. One that cannot be read is logged, and does not.
    bool Validate() const;
    /// Whether all the required conditions hold, and one of the optional ones if there are any.
    static bool ValidateAll(const Conditions& required, const Conditions& optional);

    /// Null when there is none.
    const VariableBase* GetSaveManagerVariable() const { return GetSaveManagerVariable(variableGUID); }
    static const VariableBase* GetSaveManagerVariable(std::string_view guid);

    /// None when the text is not of that kind.
    static std::optional<ParsedValue> GetParsedValue(TypeData kind, const std::string& text);
    static bool EqualsComparision(const ParsedValue& value, const ParsedValue& compared);
    static bool LessThanComparision(const ParsedValue& value, const ParsedValue& compared);
    static bool GreaterThanComparision(const ParsedValue& value, const ParsedValue& compared);

    static Engine::List<VariableCompareOperator> AllCompareOperators();
    static Engine::List<VariableCompareOperator> GetOperatorsByType(TypeData kind);
    static std::string GetDefaultValueByType(TypeData kind);
    static std::string DateToString(Engine::DateTime date) { return date.ToString("dd/MM/yyyy"); }

private:
    std::optional<std::string> ComparedText(TypeData kind) const;
    bool Compare(const ParsedValue& value, const ParsedValue& compared) const;

    std::string variableGUID;
    VariableCompareOperator compareOperator = VariableCompareOperator::Equals;
    NActivitySMVariableComparisonMode comparisonMode = NActivitySMVariableComparisonMode::Constant;
    std::string comparedVariableGUID;
    std::string comparedValue;
};

} // namespace Kestrune::NarrativeEngine
