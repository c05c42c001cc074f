/*
 * Decides whether conditions on save variables hold, by reading both sides from text and comparing
 * them. Validate finds the variable by its GUID, takes the other side's text from ComparedText,
 * has GetParsedValue read both texts as the variable's kind, and lets Compare apply the operator.
 * A side that cannot be found or read makes the condition fail. No result is kept, so each check
 * looks the variables up again.
 */
#include "narrative/selection/NActivitySMVariable.h"

#include "engine/core/Log.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

/// Constants are written day first, "24/12/2027", with or without a time; the save has the year first.
std::optional<DateTime> ParseDate(const std::string& text) {
    constexpr std::string_view shape = "dd/MM/yyyy";
    const std::vector<std::string> parts = Text::Split(text.substr(0, shape.size()), '/');
    // The first ten characters must split into two, two and, by what is left, four. "4/12/2027"
    // has only nine, so it goes to DateTime::Parse unchanged, as does a text with the year first.
    if (text.size() < shape.size() || parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2) {
        return DateTime::Parse(text);
    }
    // What follows the date is kept: "24/12/2027 08:30" becomes "2027-12-24 08:30".
    return DateTime::Parse(fmt::format("{}-{}-{}{}", parts[2], parts[1], parts[0], text.substr(shape.size())));
}

} // namespace

void NActivitySMVariable::Describe(Type<NActivitySMVariable>& type) {
    type.Field("variableGUID", &NActivitySMVariable::variableGUID)
        .Field("compareOperator", &NActivitySMVariable::compareOperator)
        .Field("comparisonMode", &NActivitySMVariable::comparisonMode)
        .Field("comparedVariableGUID", &NActivitySMVariable::comparedVariableGUID)
        .Field("comparedValue", &NActivitySMVariable::comparedValue);
}

bool NActivitySMVariable::Validate() const {
    const VariableBase* variable = GetSaveManagerVariable();
    if (!variable) {
        Log::Error("A condition names the unknown save variable \"{}\".", variableGUID);
        return false;
    }
    const std::optional<std::string> comparedText = ComparedText(variable->IdType());
    // ComparedText has already logged the reason.
    if (!comparedText) {
        return false;
    }
    const std::optional<ParsedValue> value = GetParsedValue(variable->IdType(), variable->Value());
    // The constant is read as the variable's kind too, so both variants hold the same alternative
    // when they reach Compare.
    const std::optional<ParsedValue> compared = GetParsedValue(variable->IdType(), *comparedText);
    if (!value || !compared) {
        Log::Error(R"(Cannot compare {}, which is "{}", with "{}".)", variable->FullPath(), variable->Value(),
                   *comparedText);
        return false;
    }
    return Compare(*value, *compared);
}

bool NActivitySMVariable::ValidateAll(const Conditions& required, const Conditions& optional) {
    // Without required conditions all_of is true, but any_of is false for an empty list, so that
    // case is tested first. Both stop as soon as the answer is known, and later conditions are
    // then neither read nor logged.
    return std::ranges::all_of(required, &NActivitySMVariable::Validate) &&
           (optional.empty() || std::ranges::any_of(optional, &NActivitySMVariable::Validate));
}

const VariableBase* NActivitySMVariable::GetSaveManagerVariable(std::string_view guid) {
    // A malformed GUID ends like an unknown one, in null.
    const std::optional<Guid> parsed = Guid::Parse(guid);
    return parsed ? SaveManager::GetPersistentVariableBase(*parsed) : nullptr;
}

std::optional<std::string> NActivitySMVariable::ComparedText(TypeData kind) const {
    if (comparisonMode == NActivitySMVariableComparisonMode::Constant) {
        return comparedValue;
    }
    const VariableBase* other = GetSaveManagerVariable(comparedVariableGUID);
    // The kinds must match exactly, so an Int is not compared with a Float. A variable that is not
    // found is logged as Null.
    if (!other || other->IdType() != kind) {
        Log::Error("Cannot compare {0} type with {1} type.", EnumName(kind),
                   EnumName(other ? other->IdType() : TypeData::Null));
        return std::nullopt;
    }
    return other->Value();
}

bool NActivitySMVariable::Compare(const ParsedValue& value, const ParsedValue& compared) const {
    switch (compareOperator) {
    case VariableCompareOperator::Equals:
        return EqualsComparision(value, compared);
    case VariableCompareOperator::NotEquals:
        return !EqualsComparision(value, compared);
    case VariableCompareOperator::LessThan:
        return LessThanComparision(value, compared);
    case VariableCompareOperator::GreaterThan:
        return GreaterThanComparision(value, compared);
    case VariableCompareOperator::LessThanOrEquals:
        return LessThanComparision(value, compared) || EqualsComparision(value, compared);
    case VariableCompareOperator::GreaterThanOrEquals:
        return GreaterThanComparision(value, compared) || EqualsComparision(value, compared);
    }
    // Reached only when the operator is none of the enumerators; the condition then fails.
    return false;
}

std::optional<NActivitySMVariable::ParsedValue> NActivitySMVariable::GetParsedValue(TypeData kind,
                                                                                    const std::string& text) {
    switch (kind) {
    case TypeData::Int:
        return Numbers::ParseInt(text);
    case TypeData::Float:
        return Numbers::ParseFloat(text);
    case TypeData::String:
        return text;
    case TypeData::Bool:
        return Numbers::ParseBool(text);
    case TypeData::DateTime:
        return ParseDate(text);
    default:
        // This is a result that holds monostate, not the empty one that unreadable text gives.
        // Validate therefore goes on to Compare, where only NotEquals holds.
        return ParsedValue();
    }
}

bool NActivitySMVariable::EqualsComparision(const ParsedValue& value, const ParsedValue& compared) {
    return !std::holds_alternative<std::monostate>(value) && value == compared;
}

bool NActivitySMVariable::LessThanComparision(const ParsedValue& value, const ParsedValue& compared) {
    // Testing one side is enough while both were parsed as the same kind. For texts and flags this
    // is false both ways round, which leaves LessThanOrEquals and GreaterThanOrEquals to mean
    // plain equality.
    const bool unordered = std::holds_alternative<std::string>(value) || std::holds_alternative<bool>(value);
    return !unordered && value < compared;
}

bool NActivitySMVariable::GreaterThanComparision(const ParsedValue& value, const ParsedValue& compared) {
    return LessThanComparision(compared, value);
}

List<VariableCompareOperator> NActivitySMVariable::AllCompareOperators() {
    return EnumValues<VariableCompareOperator>();
}

// Must agree with LessThanComparision, which refuses to order texts and flags. Kinds that
// GetParsedValue does not read get no operators.
List<VariableCompareOperator> NActivitySMVariable::GetOperatorsByType(TypeData kind) {
    switch (kind) {
    case TypeData::Int:
    case TypeData::Float:
    case TypeData::DateTime:
        return AllCompareOperators();
    case TypeData::String:
    case TypeData::Bool:
        return {VariableCompareOperator::Equals, VariableCompareOperator::NotEquals};
    default:
        return {};
    }
}

std::string NActivitySMVariable::GetDefaultValueByType(TypeData kind) {
    switch (kind) {
    case TypeData::Int:
    case TypeData::Float:
    case TypeData::Double:
        return "0";
    case TypeData::Bool:
        return "False";
    case TypeData::DateTime:
        // Written day first, in the shape that ParseDate turns round.
        return DateToString(DateTime::Min());
    default:
        return "";
    }
}

} // namespace Kestrune::NarrativeEngine
