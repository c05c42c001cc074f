#pragma once

#include "narrative/selection/NActivityExclusions.h"
#include "narrative/selection/NTutorialActivityMember.h"

namespace Kestrune::NarrativeEngine {

/// What ends the priority that a newly set appear date gives.
enum class ActivityPriorityRemoveTrigger { Appearing = 0, Interaction = 1, DoNotRemove = 10 };
enum class ActivityAppearMode { Default, OnlyShowThis };

/// An activity's conditions together with the rules of the selection: its chance, its priority, and which other
/// activities it brings, needs or keeps away.
class NNarrativeActivityExclusions final : public NActivityExclusions {
public:
    static void Describe(Engine::Type<NNarrativeActivityExclusions>& type);

    using NActivityExclusions::NActivityExclusions;

    bool AppearDateRecentlyChanged() const;
    void SetAppearDateRecentlyChanged(bool value) const;

    /// Whether a tutorial member holds; the first that does gives its activities.
    bool CheckForTutorialMembers(ActivityList& required) const;
    /// Whether all that it needs, at any depth, is among the candidates. Adds itself and those to `allRequired`.
    bool CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excluded,
                                 ActivityList& allRequired) const;
    /// False when it would keep a required activity away. Otherwise gives the candidates that it keeps away.
    bool CheckExcludedActivities(const ActivityList& candidates, const ActivityList& required,
                                 ActivityList& allExcluded) const;
    /// One level deep.
    static ActivityList GetAllRequiredActivitiesRecursively(const NActivityData& activity);
    /// Its own exclusions, and those of what it requires.
    static ActivityList GetAllExcludedActivitiesRecursively(const NActivityData& activity);

    bool AlwaysShow() const { return alwaysShow; }
    /// In percent; counts only without `alwaysShow`.
    int ShowProbability() const { return showProbability; }
    bool PrioritizeWhenAppearDateChange() const { return prioritizeWhenAppearDateChange; }
    ActivityPriorityRemoveTrigger PriorityRemoveTriggerType() const { return priorityRemoveTrigger; }
    ActivityAppearMode AppearModeType() const { return appearMode; }
    const Engine::List<NTutorialActivityMember>& TutorialMembers() const { return tutorialMembers; }
    /// Those that come along with it, whatever their own conditions.
    const ActivityList& OverwrittenActivities() const { return overwrittenActivities; }
    const ActivityList& ExcludedActivities() const { return excludedActivities; }
    const ActivityList& RequiredActivities() const { return requiredActivities; }
    const ActivityList& OptionalRequiredActivities() const { return optionalRequiredActivities; }

    bool HasTutorialMembers() const { return !tutorialMembers.empty(); }
    bool HasOverwrittenActivities() const { return !overwrittenActivities.empty(); }
    bool HasExcludedActivities() const { return !excludedActivities.empty(); }
    bool HasRequiredActivities() const { return !requiredActivities.empty(); }
    bool HasOptionalRequiredActivities() const { return !optionalRequiredActivities.empty(); }
    bool HasActivityExclusions() const { return HasExcludedActivities() || HasRequiredActivities(); }

private:
    bool alwaysShow = true;
    int showProbability = 0;
    bool prioritizeWhenAppearDateChange = false;
    ActivityPriorityRemoveTrigger priorityRemoveTrigger = ActivityPriorityRemoveTrigger::Appearing;
    ActivityAppearMode appearMode = ActivityAppearMode::Default;
    Engine::List<NTutorialActivityMember> tutorialMembers;
    ActivityList overwrittenActivities;
    ActivityList excludedActivities;
    ActivityList requiredActivities;
    ActivityList optionalRequiredActivities;
};

} // namespace Kestrune::NarrativeEngine
