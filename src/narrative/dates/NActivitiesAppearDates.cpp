/*
 * Keeps a table of appear dates in memory and mirrors it as JSON text in one persistent variable.
 * The table is loaded by the first call that needs it, and the methods then read or change it
 * there. Changes reach the variable only through UpdateSavedData, which writes the whole table.
 * The methods that change something take a flag for this, so a caller can make several changes and
 * save once at the end.
 */
#include "narrative/dates/NActivitiesAppearDates.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "narrative/data/NActivityDatabase.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

// The saved form of one entry. The field names are part of the saved text, so renaming one would
// stop older saves from being read in full. recentlySet is what the table calls recentlyChanged.
struct DataParserMember {
    static void Describe(Type<DataParserMember>& type) {
        type.Field("activityId", &DataParserMember::activityId)
            .Field("dateRange", &DataParserMember::dateRange)
            .Field("recentlySet", &DataParserMember::recentlySet);
    }

    int activityId = 0;
    // Written by NDateRange::ToString and read back by FromString, so those two have to agree.
    std::string dateRange;
    bool recentlySet = false;
};

struct DataParser {
    static void Describe(Type<DataParser>& type) { type.Field("members", &DataParser::members); }

    List<DataParserMember> members;
};

// An empty optional means not loaded yet, which differs from a loaded table without entries.
// Without that difference, an empty table would be loaded again at every use.
RunLocal<std::optional<NActivitiesAppearDates::Dates>> appearDates;

} // namespace

PersistentVariable<std::string> NActivitiesAppearDates::ActivitiesAppearDatesData() {
    return {"1aa137ee-33c7-4e97-bba1-b6ea1454825f", "Activities", "ActivitiesAppearDates"};
}

NActivitiesAppearDates::Dates& NActivitiesAppearDates::AppearDates() {
    if (!*appearDates) {
        Initialize();
    }
    return appearDates->value();
}

void NActivitiesAppearDates::Initialize() {
    // The table is created before the text is read, so after a failed read it exists but is empty,
    // and AppearDates does not try again. Calling this a second time drops changes that were not
    // saved.
    Dates& dates = appearDates->emplace();
    const std::string text = ActivitiesAppearDatesRawData();
    // Empty text means that nothing has been saved yet. It counts as an empty list and is not
    // logged as an error.
    const std::optional<DataParser> saved = text.empty() ? DataParser() : Json::FromJson<DataParser>(text);
    if (!saved) {
        Log::Error("The saved appear dates cannot be read: {}", text);
        return;
    }
    for (const DataParserMember& member : saved->members) {
        dates[member.activityId] = {NDateRange::FromString(member.dateRange), member.recentlySet};
    }
}

void NActivitiesAppearDates::UpdateSavedData() {
    DataParser saved;
    // Going through AppearDates loads the saved entries first if need be, so they are not
    // overwritten by an empty table.
    for (const auto& [activityId, date] : AppearDates()) {
        saved.members.push_back({activityId, date.dateRange.ToString(), date.recentlyChanged});
    }
    SetActivitiesAppearDatesRawData(Json::ToJson(saved));
}

NDateRange NActivitiesAppearDates::GetDate(int activityId) {
    const AppearDate* date = AppearDates().Find(activityId);
    return date ? date->dateRange : NDateRange::Default();
}

void NActivitiesAppearDates::AddDate(int activityId, NDateRange range, bool updateSavedDataAfter) {
    // Replaces any earlier range and marks the entry as recently changed, even if the range is the
    // same as before.
    AppearDates()[activityId] = {range, true};
    const Ref<NActivityData> activity = NActivityDatabase::ExpectActivity(activityId);
    if (activity && activity->ExclusionDependencies().PrioritizeWhenAppearDateChange()) {
        // This happens whether or not the dates are saved, since the priority list belongs to the
        // scene's runtime data and not to this table.
        activity->Scene()->RuntimeData().InsertPriorityActivities({activityId});
    }
    if (updateSavedDataAfter) {
        UpdateSavedData();
    }
}

void NActivitiesAppearDates::RemoveSetDate(int activityId, bool updateSavedDataAfter) {
    AppearDates().Remove(activityId);
    if (updateSavedDataAfter) {
        UpdateSavedData();
    }
}

bool NActivitiesAppearDates::GetRecentlyChangedState(int activityId) {
    const AppearDate* date = AppearDates().Find(activityId);
    return date && date->recentlyChanged;
}

void NActivitiesAppearDates::SetRecentlyChangedState(int activityId, bool state, bool updateSavedDataAfter) {
    AppearDate* date = AppearDates().Find(activityId);
    // The flag exists only alongside a date, so an activity without one is left alone and no entry
    // is made for it. A state that is already right skips the save as well.
    if (!date || date->recentlyChanged == state) {
        return;
    }
    date->recentlyChanged = state;
    if (updateSavedDataAfter) {
        UpdateSavedData();
    }
}

} // namespace Kestrune::NarrativeEngine
