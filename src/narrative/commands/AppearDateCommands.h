/*
 * Builds the date commands in layers: `ActivityCommand` finds the activity, `AppearDateCommand`
 * adds the date variable, and the final classes decide in `Apply` which end of the range is read
 * or written. The two setters also carry a mode, which says whether the variable is used at all.
 * The reset takes a list of ids, so it derives from the plain command instead.
 */
#pragma once

#include "dialogue/DateTimeVariable.h"
#include "narrative/commands/ActivityCommand.h"

// The commands by which a dialogue reads and sets when an activity may appear.

namespace Kestrune::NarrativeEngine {

/// Those that go between an activity's appear range and a date variable.
class AppearDateCommand : public ActivityCommand {
public:
    static void Describe(Engine::Type<AppearDateCommand>& type);

    const Engine::Ref<Storyflow::DateTimeVariable>& SourceVariable() const { return sourceVariable; }

private:
    // Written by the getters, and read by the setters in `Custom` mode only.
    Engine::Ref<Storyflow::DateTimeVariable> sourceVariable;
};

class GetActivityStartAppearDate final : public AppearDateCommand {
private:
    void Apply(NActivityData& activity) override;
};

class GetActivityEndAppearDate final : public AppearDateCommand {
private:
    void Apply(NActivityData& activity) override;
};

class SetActivityStartAppearDate final : public AppearDateCommand {
public:
    // Affects the start date only; the end of the range is kept in all three modes.
    enum class AppearMode { Always, Custom, NeverAgain };

    static void Describe(Engine::Type<SetActivityStartAppearDate>& type);

    AppearMode Mode() const { return mode; }
    bool ShowAlertDialog() const { return showAlertDialog; }
    void SetShowAlertDialog(bool value) { showAlertDialog = value; }

private:
    void Apply(NActivityData& activity) override;

    AppearMode mode = AppearMode::Always;
    bool showAlertDialog = true;
};

class SetActivityEndAppearDate final : public AppearDateCommand {
public:
    // Has no `NeverAgain`: shutting an activity out for good is done through its start date.
    enum class AppearMode { Always, Custom };

    static void Describe(Engine::Type<SetActivityEndAppearDate>& type);

    AppearMode Mode() const { return mode; }

private:
    void Apply(NActivityData& activity) override;

    AppearMode mode = AppearMode::Always;
};

/// Forgets the appear ranges of these activities.
class ResetAppearDate final : public Flow::Command {
public:
    static void Describe(Engine::Type<ResetAppearDate>& type);
    std::string_view ShortField() const override { return "activityId"; }

private:
    void OnEnter() override;

    // Holds several ids, although its name is singular.
    ActivityIds activityId;
};

} // namespace Kestrune::NarrativeEngine
