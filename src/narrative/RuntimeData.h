#pragma once

#include "framework/OrvikRandom.h"
#include "framework/save/PersistentVariable.h"
#include "narrative/NSceneController.h"
#include "narrative/selection/NActivitiesFilter.h"

namespace Kestrune::NarrativeEngine {

/// What all scenes share: the random stream that chooses their activities. Its seed is renewed at the first load after
/// each full hour, which is when the cast changes.
class NSceneController::RuntimeData {
public:
    class OverwrittenWaitActivity;
    class State;

    /// Every load begins with this.
    static void Initialize();
    static bool Initialized();
    /// Renewing the seed resets what every scene remembers.
    static void CheckForSeedRegeneration(bool forceReload);
    static void RegenerateSeed() { CheckForSeedRegeneration(true); }
    static bool SeedChangedInLastLoad();

    /// Throws before the first load.
    static Zandoro::OrvikRandom::Block& Stream();
    static int GenerationSeed() { return Stream().Seed(); }
    static Engine::TimeSpan LeftTimeForGeneration() { return Stream().LeftTimeForRegeneration(); }
};

/// The one activity that, while it is pending, takes the place of every load: its scene, with only it and its company.
class NSceneController::RuntimeData::OverwrittenWaitActivity {
public:
    struct Data {
        static void Describe(Engine::Type<Data>& type);

        int id = 0;
        /// Until this is set, it stays pending even after its end date.
        bool end = false;
    };

    static PersistentVariable<std::string> OverwrittenWaitActivityData();
    static std::optional<Data> SavedData();
    static void SetSavedData(const std::optional<Data>& data);

    /// Empty when none is pending.
    static Engine::Ref<NActivityData> ActivityData();
    static void UpdateData();
    static Engine::TimeSpan LeftWaitTime();

    /// False, with nothing changed, unless there is such an activity and its appear mode is OnlyShowThis.
    static bool Overwrite(int id, Engine::TimeSpan duration);
    static bool Overwrite(int id, Engine::DateTime start, Engine::DateTime end);
    static void EndOverwrite();
    static void ResetData();
};

/// How the last selection went, for inspection.
class NSceneController::RuntimeData::State {
public:
    using FilterType = NarrativeEngine::FilterType;

    struct FilteredActivitiesResult {
        NActivitiesFilter::Entries candidates;
        NActivitiesFilter::Entries removed;
    };

    /// Whether a scene object asked for forced activities only, and which one did.
    static bool RandomActivitiesExcluded();
    static Engine::Ref<NSceneObject> RandomActivitiesSceneObjectExcluder();
    static void SetRandomActivitiesSceneObjectExcluder(const Engine::Ref<NSceneObject>& excluder);

    static void SetFilterResult(FilterType type, NActivitiesFilter::Entries candidates,
                                NActivitiesFilter::Entries removed);
    /// Null when that stage has left no record.
    static const FilteredActivitiesResult* GetFilterResult(FilterType type);
};

} // namespace Kestrune::NarrativeEngine
