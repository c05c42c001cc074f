#pragma once

#include "narrative/Declarations.h"

#include <map>
#include <memory>
#include <span>

namespace Kestrune::NarrativeEngine {

/// The stages of a selection, each of which leaves a record of what it did.
enum class FilterType {
    Unlocked,
    Tutorial,
    PrioritizedByDate,
    ShowProbability,
    CharacterGroupType,
    Shuffle,
    SameCharacters,
    Showable,
    RequiredCharacters,
    FullResult,
};

/// Decides who and what is in a restaurant this time. A filter serves one selection. Its draws come from the
/// "Activities" stream, so the same conditions and the same place in that stream give the same cast.
class NActivitiesFilter {
public:
    struct Activity;
    /// Entries are told apart by identity: one activity can have several, say a forced one and an ordinary one.
    using Entry = std::shared_ptr<const Activity>;
    using Entries = Engine::List<Entry>;

    struct Activity {
        bool HasLinkedData() const { return !linkedData.empty(); }

        Engine::Ref<NActivityData> data;
        /// What it brings along; these come and go with it.
        Entries linkedData;
    };

    /// The overwritten activities and the scene's priority ones are *forced*: they come first and win every clash.
    NActivitiesFilter(Engine::Ref<NSceneData> sceneData, ActivityIds overwrittenActivitiesIds, bool checkUnlockedItems);

    /// Selects among the forced activities and, unless told not to, all the unlocked ones. Each comes out once.
    ActivityList AutomaticFilter(bool onlyLoadOverwrittenActivities);
    /// Adds the forced activities to those given, and says which must go to make room. One that is given and also among
    /// the ids goes too: it is to be replaced.
    ActivityList Filter(const ActivityList& activitiesData, ActivityList& removedActivities);

private:
    void FilterOverwrittenActivities(bool checkUnlockedItems);
    void Force(const Engine::Ref<NActivityData>& activity);

    void GetUnlockedActivities();
    /// Empty unless the tutorial dictates the cast.
    ActivityList FilterCandidatesByTutorialActivities() const;
    void FilterCandidatesByPrioritizedActivitiesFromDate();
    void FilterCandidatesByShowProbability();
    void FilterCandidatesByCharacterGroupType();
    void ShuffleCandidates();
    void FilterCandidatesBySameCharacters();
    void FilterCandidatesByShowableCandidates();
    void VerifyRequiredCharacters();
    ActivityList ResolveClashes();

    /// Takes the marked entries out of the candidates, and records the stage.
    void Displace(FilterType stage, const Entries& marked = {});

    Engine::Ref<NSceneData> sceneData;
    ActivityIds overwrittenActivitiesIds;
    Entries overwrittenActivities;
    std::map<const Storyflow::OrvikCharacter*, Entries> backupCharacterActivities;
    Entries candidates;
    Entries displaced;
};

} // namespace Kestrune::NarrativeEngine
