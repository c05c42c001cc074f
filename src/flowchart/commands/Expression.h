#pragma once

#include "flowchart/Variable.h"

namespace Flow {

/// A variable, an operator and an operand, written `index >= 2`, `met = true` or `coins += $reward`.
struct Expression {
    /// Reports text that does not have that shape, names no variable, or has an operand that the variable cannot hold.
    static Expression Read(std::string_view text, const Engine::Node& place, Engine::Reader& reader);

    std::string Operand() const { return other ? other->ValueText() : literal; }
    void CopyFrom(const Expression& original, const Engine::Copier& copier);

    Engine::Ref<Variable> variable;
    std::string symbol;
    std::string literal;
    Engine::Ref<Variable> other;
};

/// Comparisons joined by "and". `met` is short for `met == true`, and `not met` for `met == false`.
struct Test {
    bool Holds() const;

    std::vector<std::pair<Expression, CompareOperator>> comparisons;
};

/// A change of a variable.
struct Assignment {
    void Apply() const { expression.variable->ApplyText(operation, expression.Operand()); }

    Expression expression;
    SetOperator operation = SetOperator::Assign;
};

} // namespace Flow

template <>
struct Engine::Codec<Flow::Test> {
    static void Load(Flow::Test& test, const Node& node, Reader& reader);
    static Node Save(const Flow::Test& test, SaveStyle style) { return SaveValue(test.Holds(), style); }
    static void Copy(Flow::Test& test, const Flow::Test& original, const Copier& copier);
};

template <>
struct Engine::Codec<Flow::Assignment> {
    static void Load(Flow::Assignment& assignment, const Node& node, Reader& reader);
    static Node Save(const Flow::Assignment& assignment, SaveStyle style) {
        return SaveValue(assignment.expression.variable, style);
    }
    static void Copy(Flow::Assignment& assignment, const Flow::Assignment& original, const Copier& copier);
};
