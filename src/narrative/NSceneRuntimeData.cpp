/*
 * Keeps a scene's remembered activities, seed step and used items in a cached record backed by a
 * persistent variable. Reads go through Data, which loads the record once; the setters go through
 * Write, which updates the cache and saves the whole record. The insert and remove methods build a
 * new list from the cached one and hand it to the matching setter.
 */
#include "narrative/NSceneRuntimeData.h"

#include "framework/save/PersistentVariable.h"
#include "narrative/data/NActivityDatabase.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

// Order matters to the callers: the insert methods pass the new ids first, so {9} put into {5, 7}
// gives {9, 5, 7}, while AddUsedItem passes its item second and so appends it.
List<int> Joined(List<int> first, const List<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Each id takes away one occurrence.
ActivityIds Without(ActivityIds list, const ActivityIds& ids) {
    for (const int id : ids) {
        list.Remove(id);
    }
    return list;
}

} // namespace

void NSceneRuntimeData::SavedData::Describe(Type<SavedData>& type) {
    type.Field("overwrittenActivities", &SavedData::overwrittenActivities)
        .Field("overwrittenActivitiesWithoutRandom", &SavedData::overwrittenActivitiesWithoutRandom)
        .Field("priorityActivities", &SavedData::priorityActivities)
        .Field("seedStepSinceLastLoad", &SavedData::seedStepSinceLastLoad)
        .Field("usedItems", &SavedData::usedItems);
}

void NSceneRuntimeData::Describe(Type<NSceneRuntimeData>& type) {
    type.Field("guid", &NSceneRuntimeData::guid, VariableBaseProperty::Of<SavedData>());
}

// Text that does not parse gives the empty Guid, which Write takes as a sign not to save.
Guid NSceneRuntimeData::Guid() const {
    return Engine::Guid::Parse(guid).value_or(Engine::Guid());
}

const NSceneRuntimeData::SavedData& NSceneRuntimeData::Data() {
    if (!data) {
        data = SaveManager::GetPersistentVariable<SavedData>(Guid());
    }
    return *data;
}

template <class Value>
void NSceneRuntimeData::Write(Value SavedData::* member, Value value) {
    // Starts from a copy of the full record, so the other members are saved again unchanged. The
    // cache is updated even when there is no Guid to save under.
    SavedData changed = Data();
    changed.*member = std::move(value);
    data = changed;
    if (!Guid().IsEmpty()) {
        SaveManager::SetPersistentVariable(Guid(), changed);
    }
}

void NSceneRuntimeData::SetOverwrittenActivities(ActivityIds ids) {
    Write(&SavedData::overwrittenActivities, std::move(ids));
}

void NSceneRuntimeData::InsertOverwrittenActivities(const ActivityIds& ids) {
    SetOverwrittenActivities(Joined(ids, OverwrittenActivities()));
}

void NSceneRuntimeData::RemoveOverwrittenActivities(const ActivityIds& ids) {
    SetOverwrittenActivities(Without(OverwrittenActivities(), ids));
}

void NSceneRuntimeData::SetOverwrittenActivitiesWithoutRandom(ActivityIds ids) {
    Write(&SavedData::overwrittenActivitiesWithoutRandom, std::move(ids));
}

void NSceneRuntimeData::SetPriorityActivities(ActivityIds ids) {
    Write(&SavedData::priorityActivities, std::move(ids));
}

void NSceneRuntimeData::InsertPriorityActivities(const ActivityIds& ids) {
    SetPriorityActivities(Joined(ids, PriorityActivities()));
}

void NSceneRuntimeData::RemovePriorityActivities(const ActivityIds& ids) {
    SetPriorityActivities(Without(PriorityActivities(), ids));
}

void NSceneRuntimeData::SetSeedStepSinceLastLoad(int step) {
    Write(&SavedData::seedStepSinceLastLoad, step);
}

void NSceneRuntimeData::SetUsedItems(List<int> itemIds) {
    Write(&SavedData::usedItems, std::move(itemIds));
}

void NSceneRuntimeData::AddUsedItem(int itemId) {
    SetUsedItems(Joined(UsedItems(), {itemId}));
}

// The seed step and the used items stay as they are; ResetData clears those too.
void NSceneRuntimeData::ClearActivitiesData() {
    SetOverwrittenActivities({});
    SetOverwrittenActivitiesWithoutRandom({});
    SetPriorityActivities({});
}

void NSceneRuntimeData::ResetData(bool forceReset) {
    // Picked out before the record is replaced below, which would lose them. An id without an
    // activity is dropped along with those whose appear date did not change recently.
    ActivityIds stillFirst = forceReset ? ActivityIds() : PriorityActivities();
    std::erase_if(stillFirst, [](int id) {
        const Ref<NActivityData> activity = NActivityDatabase::GetActivityById(id);
        return !activity || !activity->ExclusionDependencies().AppearDateRecentlyChanged();
    });
    // This clears the cache alone. The setter on the next line then saves the whole fresh record,
    // so it is needed even when no priority is left.
    data = SavedData();
    SetPriorityActivities(std::move(stillFirst));
}

} // namespace Kestrune::NarrativeEngine
