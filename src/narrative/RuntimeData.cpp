/*
 * Holds the state that scene loads share: the random stream of the activities, the activity that
 * overrules a load while the player waits, and the results of the last selection. Initialize runs
 * at each scene load and renews the stream when its hour is over, which also resets what the
 * scenes remember. The wait activity is saved as an id with an end mark and resolved lazily;
 * writes to it set needsDataUpdate, and the next ActivityData call reads it again. State carries
 * the excluder and the filter results between the steps of a load.
 */
#include "narrative/RuntimeData.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "framework/NTimeManager.h"
#include "narrative/NSceneManager.h"
#include "narrative/data/NActivityDatabase.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

using RuntimeData = NSceneController::RuntimeData;
using WaitActivity = RuntimeData::OverwrittenWaitActivity;
using Zandoro::NTimeManager;
namespace OrvikRandom = Zandoro::OrvikRandom;

// waitActivity is a cache that counts only while needsDataUpdate is false. It starts out true so
// that the first query reads the save.
struct Shared {
    bool initialized = false;
    bool seedChangedInLastLoad = false;
    Ref<NActivityData> waitActivity;
    bool needsDataUpdate = true;
    Ref<NSceneObject> excluder;
    std::map<FilterType, RuntimeData::State::FilteredActivitiesResult> filterResults;
};

RunLocal<Shared> shared;

} // namespace

void RuntimeData::Initialize() {
    shared->initialized = true;
    CheckForSeedRegeneration(false);
}

bool RuntimeData::Initialized() {
    return shared->initialized;
}

void RuntimeData::CheckForSeedRegeneration(bool forceReload) {
    // A stream renewed at 14:20:00 lasts 40 minutes, until 15:00:00. A forced reload gives a zero
    // interval, so that the stream is due at once.
    const OrvikRandom::Block::IntervalRule interval = [forceReload](DateTime lastRenewal) {
        return forceReload ? TimeSpan() : NSceneManager::TimeToNextFullHour(lastRenewal);
    };
    bool renewed = false;
    OrvikRandom::SetBlock(
        std::make_shared<OrvikRandom::Block>(std::string(ActivitiesRandomBlockKey), interval, renewed, false));
    // `renewed` is filled in while the block is set up, so it can be read only from here on.
    shared->seedChangedInLastLoad = renewed;
    if (renewed) {
        for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) {
            // Passing the flag on makes a forced reload drop the priority activities too, which an
            // hourly renewal may keep.
            scene->RuntimeData().ResetData(forceReload);
        }
    }
}

bool RuntimeData::SeedChangedInLastLoad() {
    return shared->seedChangedInLastLoad;
}

// Needs an earlier CheckForSeedRegeneration, which Initialize runs; without a block it throws
// instead of giving a reference to nothing.
OrvikRandom::Block& RuntimeData::Stream() {
    const auto stream = OrvikRandom::GetBlock(ActivitiesRandomBlockKey);
    if (!stream) {
        throw std::logic_error("The activities have no random stream before the first scene load");
    }
    return *stream;
}

void WaitActivity::Data::Describe(Type<Data>& type) {
    type.Field("id", &Data::id).Field("end", &Data::end);
}

PersistentVariable<std::string> WaitActivity::OverwrittenWaitActivityData() {
    return {"13c909a4-f0b4-4aae-a309-578f4bbc4972", "Activities", "OverwrittenWaitActivity"};
}

// Reads through the address of the same variable that SetSavedData writes as JSON text, so the
// fields named in Describe must match on both sides.
std::optional<WaitActivity::Data> WaitActivity::SavedData() {
    return SaveManager::GetPersistentVariable<std::optional<Data>>(OverwrittenWaitActivityData().Address());
}

void WaitActivity::SetSavedData(const std::optional<Data>& data) {
    if (data) {
        OverwrittenWaitActivityData().SetValue(Json::ToJson(*data));
    }
    shared->needsDataUpdate = true;
}

Ref<NActivityData> WaitActivity::ActivityData() {
    if (shared->needsDataUpdate) {
        UpdateData();
    }
    return shared->waitActivity;
}

void WaitActivity::UpdateData() {
    const std::optional<Data> saved = SavedData();
    const Ref<NActivityData> activity = saved ? NActivityDatabase::ExpectActivity(saved->id) : nullptr;
    // Two things must hold before the activity is dropped: it was marked as ended, and its end
    // date has been reached. A date in the past alone keeps it in force until EndOverwrite is
    // called.
    const bool over = activity && saved->end &&
                      activity->ExclusionDependencies().AppearDateRange().EndDate() <= NTimeManager::CurrentTime();
    shared->waitActivity = over ? nullptr : activity;
    shared->needsDataUpdate = false;
}

// Zero both when nothing is waiting and when the end date has passed, so zero alone does not tell
// the two apart.
TimeSpan WaitActivity::LeftWaitTime() {
    const Ref<NActivityData> activity = ActivityData();
    if (!activity) {
        return {};
    }
    return std::max(TimeSpan(),
                    activity->ExclusionDependencies().AppearDateRange().EndDate() - NTimeManager::CurrentTime());
}

bool WaitActivity::Overwrite(int id, TimeSpan duration) {
    // The clock is read once, so start and end lie exactly `duration` apart.
    const DateTime now = NTimeManager::CurrentTime();
    return Overwrite(id, now, now + duration);
}

bool WaitActivity::Overwrite(int id, DateTime start, DateTime end) {
    const Ref<NActivityData> activity = NActivityDatabase::ExpectActivity(id);
    if (!activity) {
        return false;
    }
    // Tested before anything is written, so a refused activity leaves the dates and the saved wait
    // as they were.
    if (activity->ExclusionDependencies().AppearModeType() != ActivityAppearMode::OnlyShowThis) {
        Log::Error(
            "Activity {0} doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait activity.",
            id);
        return false;
    }
    activity->ExclusionDependencies().SetAppearDateRange({start, end});
    SetSavedData(Data{id, false});
    return true;
}

void WaitActivity::EndOverwrite() {
    // Does nothing when no activity is in force. The id is saved again with the end mark, as
    // UpdateData needs it to find the end date.
    if (const Ref<NActivityData> activity = ActivityData()) {
        SetSavedData(Data{activity->Id(), true});
    }
}

void WaitActivity::ResetData() {
    OverwrittenWaitActivityData().SetValue("");
    // Without this the next query would still give the cached activity.
    shared->needsDataUpdate = true;
}

// The excluder doubles as the flag: AskSceneObjects clears it before a load and sets it if an
// object wants forced activities only.
bool RuntimeData::State::RandomActivitiesExcluded() {
    return shared->excluder.WasSet();
}

Ref<NSceneObject> RuntimeData::State::RandomActivitiesSceneObjectExcluder() {
    return shared->excluder;
}

void RuntimeData::State::SetRandomActivitiesSceneObjectExcluder(const Ref<NSceneObject>& excluder) {
    shared->excluder = excluder;
}

// Replaces the earlier result of the same type; those of other types stay.
void RuntimeData::State::SetFilterResult(FilterType type, NActivitiesFilter::Entries candidates,
                                         NActivitiesFilter::Entries removed) {
    shared->filterResults[type] = {std::move(candidates), std::move(removed)};
}

// Null until a result of this type was set. The pointer leads into the shared map, so a later
// SetFilterResult for the type changes what it shows.
const RuntimeData::State::FilteredActivitiesResult* RuntimeData::State::GetFilterResult(FilterType type) {
    const auto found = shared->filterResults.find(type);
    return found == shared->filterResults.end() ? nullptr : &found->second;
}

} // namespace Kestrune::NarrativeEngine
