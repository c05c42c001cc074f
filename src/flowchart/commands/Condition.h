#pragma once

#include "flowchart/Command.h"
#include "flowchart/commands/Expression.h"

namespace Flow {

/// Opens a branch that runs only when it holds, up to its `ElseIf`, `Else` or `End`.
class Condition : public Command {
public:
    void Validate(Engine::Problems& problems) const override;

protected:
    virtual bool EvaluateCondition() = 0;
    /// True of `ElseIf` and `Else`, which go on from an earlier condition.
    virtual bool IsAlternative() const { return false; }

private:
    friend class End;

    /// How much deeper the commands after this one are nested.
    static int Nesting(const Command& command);
    static int DepthAt(const Block& block, int place);

    void OnEnter() final;
    /// The place of its next alternative or its `End`; the end of the block when it has neither.
    int NextBranch() const;
    Condition* NextAlternative() const;
};

class If : public Condition {
public:
    static void Describe(Engine::Type<If>& type) { type.Field("test", &If::test); }
    std::string_view ShortField() const override { return "test"; }

private:
    bool EvaluateCondition() override { return test.Holds(); }

    Test test;
};

class ElseIf final : public If {
    bool IsAlternative() const override { return true; }
};

class Else final : public Condition {
    bool EvaluateCondition() override { return true; }
    bool IsAlternative() const override { return true; }
};

class End final : public Command {
public:
    void Validate(Engine::Problems& problems) const override;
};

} // namespace Flow
