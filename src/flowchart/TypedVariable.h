#pragma once

#include "engine/core/DateTime.h"
#include "flowchart/Variable.h"

namespace Flow {

/// A variable that holds a T: a boolean, an integer, a float, a text or a date.
template <class T>
class TypedVariable : public Variable {
public:
    static void Describe(Engine::Type<TypedVariable>& type);
    static std::optional<T> Parse(std::string_view text);

    T Value() const;
    void SetValue(const T& newValue);
    /// An operator that means nothing for its kind is logged, and changes nothing.
    virtual void Apply(SetOperator operation, const T& operand);

    std::string ValueText() const override;
    bool Accepts(std::string_view text) const override { return Parse(text).has_value(); }
    bool Supports(SetOperator operation) const override;
    bool Supports(CompareOperator comparison) const override;
    void ApplyText(SetOperator operation, std::string_view operand) override;
    bool CompareText(CompareOperator comparison, std::string_view operand) const override;
    void Validate(Engine::Problems& problems) const override;

private:
    T Operand(std::string_view text) const;

    /// The text of what it starts as.
    std::string initial;
    std::optional<T> value;
};

extern template class TypedVariable<bool>;
extern template class TypedVariable<int>;
extern template class TypedVariable<float>;
extern template class TypedVariable<std::string>;
extern template class TypedVariable<Engine::DateTime>;

class BooleanVariable final : public TypedVariable<bool> {};
class IntegerVariable final : public TypedVariable<int> {};
class FloatVariable final : public TypedVariable<float> {};
class StringVariable final : public TypedVariable<std::string> {};

} // namespace Flow
