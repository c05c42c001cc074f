#pragma once

#include "flowchart/TypedVariable.h"
#include "narrative/commands/ActivityCommand.h"
#include "tyrm/TimeObject.h"

// The commands by which a dialogue asks, or changes, who is in the restaurant.

namespace Kestrune::NarrativeEngine {

/// Brings activities on stage behind a fade, going to the restaurant of the first one if need be.
class CallActivity final : public Flow::Command {
public:
    static void Describe(Engine::Type<CallActivity>& type);
    std::string_view ShortField() const override { return "activityID"; }

    const ActivityIds& ActivityId() const { return activityID; }
    /// Whether those on stage stay, instead of the restaurant being loaded anew.
    bool KeepActivities() const { return keepActivities; }
    void SetKeepActivities(bool value) { keepActivities = value; }
    std::string GetSummary() const override;

private:
    void OnEnter() override;
    void Call(int sceneId, NSceneController& current) const;

    ActivityIds activityID;
    bool keepActivities = false;
};

/// Makes an activity the only one shown, until `ResetOverwrittenWaitActivity`.
class CallWaitActivity final : public Flow::Command {
public:
    static void Describe(Engine::Type<CallWaitActivity>& type);

private:
    void OnEnter() override;

    int activityID = -1;
    Tyrm_Framework::TimeObject timeSpan{0, Tyrm_Framework::TimeObjectType::Hours};
};

/// Ends the wait activity, whichever it is.
class ResetOverwrittenWaitActivity final : public Flow::Command {
public:
    static void Describe(Engine::Type<ResetOverwrittenWaitActivity>& type);

private:
    void OnEnter() override;

    /// Plays no part; a script may say which activity it means to end.
    int activityId = 0;
};

class HideActivity final : public ActivityCommand {
private:
    void Apply(NActivityData& activity) override;
};

/// Sets a variable to whether the activity is on stage, and logs the answer.
class CheckIfExistActivity final : public Flow::Command {
public:
    static void Describe(Engine::Type<CheckIfExistActivity>& type);

private:
    void OnEnter() override;

    int activityId = 0;
    Engine::Ref<Flow::BooleanVariable> sourceVariable;
};

/// The same in silence. A variable that is no boolean is left alone.
class CheckActivityInScene final : public Flow::Command {
public:
    static void Describe(Engine::Type<CheckActivityInScene>& type);

    const Engine::Ref<Flow::Variable>& ExistVariable() const { return existVariable; }

private:
    void OnEnter() override;

    int activityIDToCheck = 0;
    Engine::Ref<Flow::Variable> existVariable;
};

} // namespace Kestrune::NarrativeEngine
