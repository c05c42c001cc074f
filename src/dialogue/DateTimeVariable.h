#pragma once

#include "flowchart/TypedVariable.h"

namespace Kestrune::Storyflow {

/// A flowchart's date, such as the day on which a visitor may come back. It compares only as earlier or later.
class DateTimeVariable final : public Flow::TypedVariable<Engine::DateTime> {
public:
    /// Add and Subtract take the operand's ticks as a duration.
    void Apply(Flow::SetOperator operation, const Engine::DateTime& operand) override;
    bool Supports(Flow::SetOperator operation) const override;
    bool Supports(Flow::CompareOperator comparison) const override;
};

/// A command's date, as text: either a literal or a variable.
struct DateTimeData {
    static void Describe(Engine::Type<DateTimeData>& type);

    std::string Value() const { return dateTimeRef ? dateTimeRef->ValueText() : dateTimeVal; }
    void SetValue(const std::string& text);
    std::string GetDescription() const { return dateTimeRef ? dateTimeRef->SaveStoreName() : dateTimeVal; }

    Engine::Ref<DateTimeVariable> dateTimeRef;
    std::string dateTimeVal;
};

struct DateTimeVar {
    std::string key;
    Engine::DateTime value;
};

} // namespace Kestrune::Storyflow
