/*
 * Moves dates between a dialogue's variable and the appear range held by an activity's exclusions.
 * The getters and setters are reached through `ActivityCommand`, which finds the activity first; a
 * setter replaces one end of the range and writes the other back as it was. The reset stands
 * apart, passing a list of ids straight to `NActivitiesAppearDates`.
 */
#include "narrative/commands/AppearDateCommands.h"

#include "engine/core/Preferences.h"
#include "narrative/data/NActivityDatabase.h"
#include "narrative/dates/NActivitiesAppearDates.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void AppearDateCommand::Describe(Type<AppearDateCommand>& type) {
    type.Base<ActivityCommand>().Field("sourceVariable", &AppearDateCommand::sourceVariable);
}

void GetActivityStartAppearDate::Apply(NActivityData& activity) {
    SourceVariable()->SetValue(activity.ExclusionDependencies().AppearDateRange().StartDate());
}

void GetActivityEndAppearDate::Apply(NActivityData& activity) {
    SourceVariable()->SetValue(activity.ExclusionDependencies().AppearDateRange().EndDate());
}

void SetActivityStartAppearDate::Describe(Type<SetActivityStartAppearDate>& type) {
    type.Base<AppearDateCommand>()
        .Field("mode", &SetActivityStartAppearDate::mode)
        .Field("showAlertDialog", &SetActivityStartAppearDate::showAlertDialog);
}

void SetActivityStartAppearDate::Apply(NActivityData& activity) {
    const DateTime fixed = mode == AppearMode::NeverAgain ? DateTime::Max() : DateTime::Min();
    // The variable is read for `Custom` alone, so the other modes work without one. `NeverAgain`
    // puts the start at the latest date there is, and `Always` at the earliest.
    const DateTime start = mode == AppearMode::Custom ? SourceVariable()->Value() : fixed;
    const NActivityExclusions& rules = activity.ExclusionDependencies();
    rules.SetAppearDateRange({start, rules.AppearDateRange().EndDate()});

    if (showAlertDialog) {
        Preferences::SetInt(fmt::format("DialogAlert-{}", activity.Id()), 1);
        Preferences::SetString(fmt::format("DialogAlertDate-{}", activity.Id()), DateTime::Min().ToString());
    }
    if (mode == AppearMode::NeverAgain) {
        // An activity that is not to come back must not stay among its scene's priority
        // activities.
        activity.Scene()->RuntimeData().RemovePriorityActivities({activity.Id()});
    }
}

void SetActivityEndAppearDate::Describe(Type<SetActivityEndAppearDate>& type) {
    type.Base<AppearDateCommand>().Field("mode", &SetActivityEndAppearDate::mode);
}

void SetActivityEndAppearDate::Apply(NActivityData& activity) {
    // `Always` leaves the end open by using the latest date.
    const DateTime end = mode == AppearMode::Custom ? SourceVariable()->Value() : DateTime::Max();
    const NActivityExclusions& rules = activity.ExclusionDependencies();
    rules.SetAppearDateRange({rules.AppearDateRange().StartDate(), end});
}

void ResetAppearDate::Describe(Type<ResetAppearDate>& type) {
    type.Field("activityId", &ResetAppearDate::activityId, NActivityDatabase::activityId);
}

void ResetAppearDate::OnEnter() {
    // The ids are not looked up in the database first, so this loop does not report one that names
    // no activity.
    for (const int id : activityId) {
        NActivitiesAppearDates::RemoveSetDate(id, true);
    }
    Continue();
}

} // namespace Kestrune::NarrativeEngine
