/*
 * Implements what all kinds of variable share: parsing, reading, writing, calculating and
 * comparing a T. Writing keeps the value in the variable and also passes its text to the shared
 * place, if its scope has one. Reading prefers that shared text and falls back to the variable's
 * own value. ApplyText and CompareText turn their operand into a T first, then work on typed
 * values.
 */
#include "flowchart/TypedVariable.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Problems.h"
#include "engine/core/Text.h"

namespace Flow {
namespace {

template <class T>
constexpr bool isNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;

/// In doubles, so that an integer stops at its limits. Dividing by zero changes nothing.
template <class T>
T Calculate(SetOperator operation, double value, double operand) {
    switch (operation) {
    case SetOperator::Add:
        value += operand;
        break;
    case SetOperator::Subtract:
        value -= operand;
        break;
    case SetOperator::Multiply:
        value *= operand;
        break;
    case SetOperator::Divide:
        value /= operand == 0 ? 1 : operand;
        break;
    default:
        // Apply handles Assign itself, so only Negate gets here. It negates the operand, not the
        // present value: `=! 5` gives -5.
        value = -operand;
    }
    // Clamping has to precede the cast, as converting a double beyond the range of T is undefined.
    // With integers, 2147483647 + 1 stays 2147483647, and 7 / 2 is cut to 3.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

template <class T>
void TypedVariable<T>::Describe(Engine::Type<TypedVariable>& type) {
    // The written `value` fills the initial text, which Value parses on each reading until
    // SetValue has been called.
    type.template Base<Variable>().Field("value", &TypedVariable::initial);
}

template <class T>
std::optional<T> TypedVariable<T>::Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return Engine::Numbers::ParseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return Engine::Numbers::ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return Engine::Numbers::ParseFloat(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else {
        // Any further kind, such as DateTime, must bring a static Parse that gives an optional.
        return T::Parse(text);
    }
}

template <class T>
T TypedVariable<T>::Value() const {
    // An initial text that is empty or does not parse counts as T{}, unless the kind accepts it as
    // it is.
    const T own = value ? *value : Parse(initial).value_or(T{});
    const auto shared = ReadShared(Engine::Text::Of(own));
    // Shared text that does not read as a T is passed over in favour of the own value. For a
    // Global integer starting at 5, the first reading stores "5"; another of the same key starting
    // at 7 then reads 5.
    return shared ? Parse(*shared).value_or(own) : own;
}

template <class T>
void TypedVariable<T>::SetValue(const T& newValue) {
    value = newValue;
    WriteShared(Engine::Text::Of(newValue));
}

template <class T>
void TypedVariable<T>::Apply(SetOperator operation, const T& operand) {
    if (operation == SetOperator::Assign) {
        SetValue(operand);
    } else if (!TypedVariable::Supports(operation)) {
        Engine::Log::Error("The {} set operator is not valid.", Engine::EnumName(operation));
    } else if constexpr (isNumber<T>) {
        // The constexpr branches keep arithmetic from being compiled for kinds without it; the
        // Supports check above has already turned away such operators at run time.
        SetValue(Calculate<T>(operation, Value(), operand));
    } else if constexpr (std::is_same_v<T, bool>) {
        // Takes the opposite of the operand, whatever the present value: `=! true` sets false.
        SetValue(!operand);
    }
}

template <class T>
std::string TypedVariable<T>::ValueText() const {
    return Engine::Text::Of(Value());
}

template <class T>
bool TypedVariable<T>::Supports(SetOperator operation) const {
    return isNumber<T> || operation == SetOperator::Assign ||
           (std::is_same_v<T, bool> && operation == SetOperator::Negate);
}

template <class T>
bool TypedVariable<T>::Supports(CompareOperator comparison) const {
    // Relies on Equals and NotEquals coming first in CompareOperator; kinds other than numbers
    // take just these two.
    return isNumber<T> || comparison <= CompareOperator::NotEquals;
}

template <class T>
void TypedVariable<T>::ApplyText(SetOperator operation, std::string_view operand) {
    Apply(operation, Operand(operand));
}

template <class T>
bool TypedVariable<T>::CompareText(CompareOperator comparison, std::string_view operand) const {
    if (!Supports(comparison)) {
        Engine::Log::Error("The {} comparison operator is not valid.", Engine::EnumName(comparison));
        return false;
    }
    const auto order = Value() <=> Operand(operand);
    switch (comparison) {
    case CompareOperator::Equals:
        return order == 0;
    case CompareOperator::NotEquals:
        return order != 0;
    case CompareOperator::LessThan:
        return order < 0;
    case CompareOperator::GreaterThan:
        return order > 0;
    case CompareOperator::LessThanOrEquals:
        return order <= 0;
    case CompareOperator::GreaterThanOrEquals:
        break;
    }
    // Reached by GreaterThanOrEquals, which breaks out of the switch so that every path returns.
    return order >= 0;
}

template <class T>
void TypedVariable<T>::Validate(Engine::Problems& problems) const {
    if (!initial.empty() && !Accepts(initial)) {
        problems.Add(Origin(), fmt::format("{} cannot hold {}", Key(), initial));
    }
    if (Scope() != VariableScope::SaveManager) {
        return;
    }
    if (SaveStoreName().empty()) {
        // This arises when the scope is written as SaveManager without a name in `saved`.
        problems.Add(Origin(), fmt::format("{} does not say what it is saved as", Key()));
    } else if (const std::string stored = ReadShared("").value_or(""); !stored.empty() && !Accepts(stored)) {
        problems.Add(Origin(), fmt::format("the save variable behind {} is of another kind", Key()));
    }
}

template <class T>
T TypedVariable<T>::Operand(std::string_view text) const {
    const std::optional<T> operand = Parse(text);
    if (!operand) {
        throw std::invalid_argument(fmt::format("{} cannot hold {}", Key(), text));
    }
    return *operand;
}

// The template bodies are visible only here, so each kind used elsewhere needs a line here and its
// extern counterpart in the header.
template class TypedVariable<bool>;
template class TypedVariable<int>;
template class TypedVariable<float>;
template class TypedVariable<std::string>;
template class TypedVariable<Engine::DateTime>;

} // namespace Flow
