#pragma once

#include "engine/core/Guid.h"
#include "engine/core/TypeInfo.h"
#include "narrative/Declarations.h"

#include <optional>

namespace Kestrune::NarrativeEngine {

/// What a restaurant remembers during the hour, so that leaving it and coming back changes nothing. Each change is
/// saved at once.
class NSceneRuntimeData {
public:
    struct SavedData {
        static void Describe(Engine::Type<SavedData>& type);

        ActivityIds overwrittenActivities;
        ActivityIds overwrittenActivitiesWithoutRandom;
        ActivityIds priorityActivities;
        int seedStepSinceLastLoad = 0;
        Engine::List<int> usedItems;
    };

    static void Describe(Engine::Type<NSceneRuntimeData>& type);

    /// Of the variable that holds the record; with none it is never saved.
    Engine::Guid Guid() const;
    /// Loaded at first use.
    const SavedData& Data();

    /// Forced into every selection, the newest first.
    const ActivityIds& OverwrittenActivities() { return Data().overwrittenActivities; }
    bool HasOverwrittenActivities() { return !OverwrittenActivities().empty(); }
    void SetOverwrittenActivities(ActivityIds ids);
    void InsertOverwrittenActivities(const ActivityIds& ids);
    void RemoveOverwrittenActivities(const ActivityIds& ids);

    /// Those last placed into the running scene; they are placed again when it is entered.
    const ActivityIds& OverwrittenActivitiesWithoutRandom() { return Data().overwrittenActivitiesWithoutRandom; }
    bool HasOverwrittenActivitiesWithoutRandom() { return !OverwrittenActivitiesWithoutRandom().empty(); }
    void SetOverwrittenActivitiesWithoutRandom(ActivityIds ids);

    /// Forced because their appear date was set.
    const ActivityIds& PriorityActivities() { return Data().priorityActivities; }
    bool HasPriorityActivities() { return !PriorityActivities().empty(); }
    void SetPriorityActivities(ActivityIds ids);
    void InsertPriorityActivities(const ActivityIds& ids);
    void RemovePriorityActivities(const ActivityIds& ids);

    /// Where in the "Activities" stream its selection starts when it is entered.
    int SeedStepSinceLastLoad() { return Data().seedStepSinceLastLoad; }
    void SetSeedStepSinceLastLoad(int step);

    const Engine::List<int>& UsedItems() { return Data().usedItems; }
    bool HasUsedItems() { return !UsedItems().empty(); }
    void SetUsedItems(Engine::List<int> itemIds);
    void AddUsedItem(int itemId);

    /// Forgets all that is forced.
    void ClearActivitiesData();
    /// Begins a new hour. Unless forced, activities whose appear date is still recently changed keep their priority.
    void ResetData(bool forceReset);

private:
    template <class Value>
    void Write(Value SavedData::* member, Value value);

    std::string guid;
    std::optional<SavedData> data;
};

} // namespace Kestrune::NarrativeEngine
