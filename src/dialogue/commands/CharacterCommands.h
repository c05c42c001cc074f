#pragma once

#include "flowchart/Command.h"

namespace Zandoro {

// Commands about the character of one activity on stage. `Command: 1101` names the activity; when it is not on
// stage, or lacks what the command needs, the command says so and goes on.

/// Ends an employee's introduction or story: the first hires it, the second makes it a closer friend.
class SetEmployeeAfterDialog final : public Flow::Command {
public:
    static void Describe(Engine::Type<SetEmployeeAfterDialog>& type);
    std::string_view ShortField() const override { return "employeeActivityID"; }

private:
    void OnEnter() override;

    int employeeActivityID = 0;
};

/// Gives an employee an outfit, and puts it on.
class SetEmployeeSkin final : public Flow::Command {
public:
    static void Describe(Engine::Type<SetEmployeeSkin>& type);

private:
    void OnEnter() override;

    int employeeActivityID = 0;
    /// The outfit's inventory id.
    int skinIdx = 0;
};

/// Sends a visitor of the ad customers away.
class SpecialCharacterLeave final : public Flow::Command {
public:
    static void Describe(Engine::Type<SpecialCharacterLeave>& type);
    std::string_view ShortField() const override { return "activityID"; }

private:
    void OnEnter() override;

    int activityID = 0;
};

} // namespace Zandoro
