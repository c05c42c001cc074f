/*
 * Reads comparisons and assignments such as `score >= 3` from text, and evaluates tests.
 * Expression::Read splits the text into variable, symbol and operand; OperatorOf then turns the
 * symbol into an operator the variable supports. Variables are looked up through the reader while
 * loading. Copies have their references passed through the copier.
 */
#include "flowchart/commands/Expression.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

namespace Flow {
namespace {

// In the order of their enumerations.
constexpr std::array<std::string_view, 6> compareSymbols{"==", "!=", "<", ">", "<=", ">="};
constexpr std::array<std::string_view, 6> setSymbols{"=", "=!", "+=", "-=", "*=", "/="};

// Cuts the text at its first space: `score >= 3` gives `score` and leaves `>= 3`. Without a space
// the whole text is the word and nothing is left.
std::string TakeWord(std::string_view& text) {
    const std::string word(text.substr(0, text.find(' ')));
    text = Engine::Text::TrimView(text.substr(word.size()));
    return word;
}

// Loading it as a reference makes ScriptReader::Resolve do the search and report an unknown key at
// this place.
Engine::Ref<Variable> Named(std::string key, const Engine::Node& place, Engine::Reader& reader) {
    Engine::Node name = Engine::Node::Scalar(std::move(key));
    name.source = place.source;
    return Engine::LoadValue<Engine::Ref<Variable>>(name, reader);
}

// A symbol's index is its operator's value: `>=` stands at 5, as GreaterThanOrEquals does. An
// unknown symbol gives 6, which is no operator, and is reported if the variable was found.
template <class Operator>
Operator OperatorOf(const Expression& expression, std::span<const std::string_view> symbols, const Engine::Node& place,
                    Engine::Reader& reader) {
    const auto found = std::ranges::find(symbols, expression.symbol);
    const auto operation = static_cast<Operator>(found - symbols.begin());
    if (expression.variable && (found == symbols.end() || !expression.variable->Supports(operation))) {
        reader.Report(place, fmt::format("{} takes no \"{}\" here", expression.variable->Key(), expression.symbol));
    }
    return operation;
}

// Completes the short forms for a boolean: `met` becomes `met == true`, and `not met` becomes `met
// == false`.
std::string InFull(const std::string& comparison) {
    constexpr std::string_view negation = "not ";
    if (comparison.starts_with(negation)) {
        return comparison.substr(negation.size()) + " == false";
    }
    return comparison.find(' ') == std::string::npos ? comparison + " == true" : comparison;
}

} // namespace

Expression Expression::Read(std::string_view text, const Engine::Node& place, Engine::Reader& reader) {
    Expression expression;
    expression.variable = Named(TakeWord(text), place, reader);
    expression.symbol = TakeWord(text);
    // All that follows the symbol is the operand, so a text may contain spaces without quotes.
    // Quotes make `"$5"` a literal instead of a variable.
    if (text.starts_with('$')) {
        expression.other = Named(std::string(text), place, reader);
    } else {
        // The length check keeps a single quote mark from counting as both the opening and the
        // closing one.
        const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
        expression.literal = quoted ? text.substr(1, text.size() - 2) : text;
    }
    // Not the other variable's present value: a saved one cannot be read while content loads.
    const bool fits = !expression.variable ||
                      (expression.other ? &expression.other->Description() == &expression.variable->Description()
                                        : expression.variable->Accepts(expression.literal));
    if (!fits) {
        reader.Report(place, fmt::format("{} cannot hold {}", expression.variable->Key(), text));
    }
    return expression;
}

void Expression::CopyFrom(const Expression& original, const Engine::Copier& copier) {
    *this = original;
    // The assignment above still refers to the original's variables; the copier exchanges them for
    // those Script's Copy has paired.
    Engine::CopyValue(variable, original.variable, copier);
    Engine::CopyValue(other, original.other, copier);
}

// Stops at the first comparison that fails; a test without comparisons holds. Each comparison must
// have found its variable.
bool Test::Holds() const {
    return std::ranges::all_of(comparisons, [](const auto& comparison) {
        return comparison.first.variable->CompareText(comparison.second, comparison.first.Operand());
    });
}

} // namespace Flow

namespace Engine {

void Codec<Flow::Test>::Load(Flow::Test& test, const Node& node, Reader& reader) {
    // The command's defaults may have filled this test already, and the written one replaces them
    // instead of adding to them.
    test.comparisons.clear();
    // `met and score >= 3` gives two comparisons, each completed by InFull before it is read.
    for (const std::string& part : Text::Split(reader.Text(node), " and ")) {
        const auto expression = Flow::Expression::Read(Flow::InFull(Text::Trim(part)), node, reader);
        test.comparisons.emplace_back(
            expression, Flow::OperatorOf<Flow::CompareOperator>(expression, Flow::compareSymbols, node, reader));
    }
}

void Codec<Flow::Test>::Copy(Flow::Test& test, const Flow::Test& original, const Copier& copier) {
    test = original;
    for (std::size_t index = 0; index < test.comparisons.size(); ++index) {
        test.comparisons[index].first.CopyFrom(original.comparisons[index].first, copier);
    }
}

void Codec<Flow::Assignment>::Load(Flow::Assignment& assignment, const Node& node, Reader& reader) {
    // Assignments have no short form, so the symbol must be written out, as in `score += 2`.
    assignment.expression = Flow::Expression::Read(reader.Text(node), node, reader);
    assignment.operation = Flow::OperatorOf<Flow::SetOperator>(assignment.expression, Flow::setSymbols, node, reader);
}

void Codec<Flow::Assignment>::Copy(Flow::Assignment& assignment, const Flow::Assignment& original,
                                   const Copier& copier) {
    assignment.operation = original.operation;
    assignment.expression.CopyFrom(original.expression, copier);
}

} // namespace Engine
