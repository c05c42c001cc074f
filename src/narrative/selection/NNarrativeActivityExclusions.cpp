/*
 * Works out which activities an activity brings along and which it keeps away. The caller passes
 * in the candidates and the lists gathered so far, and the checks answer through a bool and an
 * output list. Requirements are followed to any depth, exclusions only through the direct
 * requirements. The mark for a changed appear date is kept by NActivitiesAppearDates under the
 * activity's id, so setting it leaves this object unchanged.
 */
#include "narrative/selection/NNarrativeActivityExclusions.h"

#include "narrative/data/NActivityData.h"
#include "narrative/dates/NActivitiesAppearDates.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NNarrativeActivityExclusions::Describe(Type<NNarrativeActivityExclusions>& type) {
    using Self = NNarrativeActivityExclusions;
    type.Base<NActivityExclusions>()
        .Field("alwaysShow", &Self::alwaysShow)
        .Field("showProbability", &Self::showProbability)
        .Field("prioritizeWhenAppearDateChange", &Self::prioritizeWhenAppearDateChange)
        .Field("priorityRemoveTrigger", &Self::priorityRemoveTrigger)
        .Field("appearMode", &Self::appearMode)
        .Field("tutorialMembers", &Self::tutorialMembers)
        .Field("overwrittenActivities", &Self::overwrittenActivities)
        .Field("excludedActivities", &Self::excludedActivities)
        .Field("requiredActivities", &Self::requiredActivities)
        .Field("optionalRequiredActivities", &Self::optionalRequiredActivities);
}

bool NNarrativeActivityExclusions::AppearDateRecentlyChanged() const {
    return NActivitiesAppearDates::GetRecentlyChangedState(ActivityData().Id());
}

void NNarrativeActivityExclusions::SetAppearDateRecentlyChanged(bool value) const {
    NActivitiesAppearDates::SetRecentlyChangedState(ActivityData().Id(), value, true);
}

bool NNarrativeActivityExclusions::CheckForTutorialMembers(ActivityList& required) const {
    const auto member = std::ranges::find_if(tutorialMembers, &NTutorialActivityMember::GetState);
    // The list is replaced even when no member holds, and is then empty. A member that holds may
    // also give an empty list, so only the returned bool tells the two apart.
    required = member == tutorialMembers.end() ? ActivityList() : member->Activities();
    return member != tutorialMembers.end();
}

bool NNarrativeActivityExclusions::CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excluded,
                                                           ActivityList& allRequired) const {
    const Ref<NActivityData> own = ActivityData();
    if (excluded.Contains(own)) {
        return false;
    }
    // Added before its needs are walked, so that circles end: if A needs B and B needs A, B finds
    // A in the list already. When the answer is false, the list may keep this entry and some
    // needs, so the caller has to discard it.
    allRequired.push_back(own);

    // What an activity needs is taken over only when all of it can appear.
    const auto canAppear = [&](const Ref<NActivityData>& needed) {
        if (allRequired.Contains(needed)) {
            return true;
        }
        // The nested call works on a copy, so a branch that fails halfway leaves nothing behind.
        ActivityList extended = allRequired;
        if (!candidates.Contains(needed) ||
            !needed->ExclusionDependencies().CheckRequiredActivities(candidates, excluded, extended)) {
            return false;
        }
        allRequired = std::move(extended);
        return true;
    };
    return std::ranges::all_of(requiredActivities, canAppear) &&
           (optionalRequiredActivities.empty() || std::ranges::any_of(optionalRequiredActivities, canAppear));
}

bool NNarrativeActivityExclusions::CheckExcludedActivities(const ActivityList& candidates, const ActivityList& required,
                                                           ActivityList& allExcluded) const {
    allExcluded.clear();
    for (const Ref<NActivityData>& unwanted : GetAllExcludedActivitiesRecursively(ActivityData())) {
        // Fails at once, perhaps with some entries already in `allExcluded`, so the list counts
        // only when the result is true.
        if (required.Contains(unwanted)) {
            return false;
        }
        if (candidates.Contains(unwanted)) {
            allExcluded.push_back(unwanted);
        }
    }
    return true;
}

ActivityList NNarrativeActivityExclusions::GetAllRequiredActivitiesRecursively(const NActivityData& activity) {
    return activity.ExclusionDependencies().requiredActivities;
}

ActivityList NNarrativeActivityExclusions::GetAllExcludedActivitiesRecursively(const NActivityData& activity) {
    ActivityList all = activity.ExclusionDependencies().excludedActivities;
    // If A requires B and B requires C, this adds the exclusions of B but not those of C. Optional
    // requirements add none, and an activity named by both A and B is appended twice.
    for (const Ref<NActivityData>& required : GetAllRequiredActivitiesRecursively(activity)) {
        std::ranges::copy(required->ExclusionDependencies().excludedActivities, std::back_inserter(all));
    }
    return all;
}

} // namespace Kestrune::NarrativeEngine
