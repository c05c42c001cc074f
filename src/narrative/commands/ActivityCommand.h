#pragma once

#include "flowchart/Command.h"
#include "narrative/Declarations.h"

namespace Kestrune::NarrativeEngine {

/// A command about one activity, which has its effect and goes straight on. `Command: 1701` sets the id.
class ActivityCommand : public Flow::Command {
public:
    static void Describe(Engine::Type<ActivityCommand>& type);
    std::string_view ShortField() const override { return "activityId"; }

    int ActivityId() const { return activityId; }

protected:
    /// Not called for an id that names no activity.
    virtual void Apply(NActivityData& activity) = 0;

private:
    void OnEnter() override;

    int activityId = 0;
};

} // namespace Kestrune::NarrativeEngine
