/*
 * Adds date arithmetic to a flowchart variable, and lets a command hold its date as a literal or
 * through such a variable.
 */
#include "dialogue/DateTimeVariable.h"

namespace Kestrune::Storyflow {

using Flow::CompareOperator;
using Flow::SetOperator;

void DateTimeVariable::Apply(SetOperator operation, const Engine::DateTime& operand) {
    if (operation == SetOperator::Add || operation == SetOperator::Subtract) {
        // The operand counts by its ticks alone: subtracting one of 100 ticks from a value of 1000
        // leaves 900.
        SetValue(Value().AddTicks(operation == SetOperator::Add ? operand.Ticks() : -operand.Ticks()));
    } else {
        TypedVariable::Apply(operation, operand);
    }
}

bool DateTimeVariable::Supports(SetOperator operation) const {
    return operation == SetOperator::Assign || operation == SetOperator::Add || operation == SetOperator::Subtract;
}

bool DateTimeVariable::Supports(CompareOperator comparison) const {
    return comparison == CompareOperator::LessThan || comparison == CompareOperator::GreaterThan;
}

void DateTimeData::Describe(Engine::Type<DateTimeData>& type) {
    type.Field("dateTimeRef", &DateTimeData::dateTimeRef).Field("dateTimeVal", &DateTimeData::dateTimeVal);
}

void DateTimeData::SetValue(const std::string& text) {
    // A variable, when set, takes the text and the literal stays as it was; Value reads by the
    // same precedence.
    if (dateTimeRef) {
        dateTimeRef->ApplyText(SetOperator::Assign, text);
    } else {
        dateTimeVal = text;
    }
}

} // namespace Kestrune::Storyflow
