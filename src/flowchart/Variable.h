#pragma once

#include "engine/core/Type.h"

namespace Flow {

/// Who shares a variable's value: its flowchart alone (Private, Public), all Global variables of that key, or the save.
enum class VariableScope { Private, Public, Global, SaveManager };
enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };
enum class CompareOperator { Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals };

/// How variables of the SaveManager scope reach the game's save.
struct SaveAccess {
    std::optional<std::string> (*read)(const std::string& name) = nullptr;
    void (*write)(const std::string& name, const std::string& value) = nullptr;
};

/// A named value of a flowchart. Scripts handle every kind through its text form.
class Variable : public Engine::Described {
public:
    static void Describe(Engine::Type<Variable>& type);

    static void SetSaveAccess(SaveAccess access);

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    VariableScope Scope() const { return saved.empty() ? scope : VariableScope::SaveManager; }
    /// The save variable behind it; empty in the other scopes.
    const std::string& SaveStoreName() const { return saved; }
    std::string Whereabouts() const override { return key; }

    virtual std::string ValueText() const = 0;
    /// Whether the text reads as a value of its kind.
    virtual bool Accepts(std::string_view text) const = 0;
    virtual bool Supports(SetOperator operation) const = 0;
    virtual bool Supports(CompareOperator comparison) const = 0;
    /// Both throw for an operand that it does not accept.
    virtual void ApplyText(SetOperator operation, std::string_view operand) = 0;
    virtual bool CompareText(CompareOperator comparison, std::string_view operand) const = 0;

protected:
    /// The value as its scope holds it; a Global one that nobody has set yet becomes `own`.
    std::optional<std::string> ReadShared(const std::string& own) const;
    void WriteShared(const std::string& text) const;

private:
    std::string key;
    VariableScope scope = VariableScope::Private;
    std::string saved;
};

} // namespace Flow
