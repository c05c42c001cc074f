/*
 * Applies one assignment when the command is entered, and continues only afterwards, so that
 * whatever follows finds the variable already changed.
 */
#pragma once

#include "flowchart/Command.h"
#include "flowchart/commands/Expression.h"

namespace Flow {

/// `SetVariable: visits += 1`
class SetVariable final : public Command {
public:
    static void Describe(Engine::Type<SetVariable>& type) { type.Field("assignment", &SetVariable::assignment); }
    std::string_view ShortField() const override { return "assignment"; }

private:
    void OnEnter() override {
        assignment.Apply();
        Continue();
    }

    Assignment assignment;
};

} // namespace Flow
