#pragma once

#include "framework/OrvikSerializableDictionary.h"
#include "framework/save/PersistentVariable.h"
#include "narrative/dates/NDateRange.h"

namespace Kestrune::NarrativeEngine {

/// The spans in which the story has allowed activities to appear, all saved in one variable. A span that was just set
/// is "recently changed", which can put its activity first in the selection.
class NActivitiesAppearDates {
public:
    struct AppearDate {
        NDateRange dateRange = NDateRange::Default();
        bool recentlyChanged = false;
    };
    using Dates = Zandoro::OrvikSerializableDictionary<int, AppearDate>;

    static PersistentVariable<std::string> ActivitiesAppearDatesData();
    static std::string ActivitiesAppearDatesRawData() { return ActivitiesAppearDatesData().Value(); }
    static void SetActivitiesAppearDatesRawData(const std::string& text) { ActivitiesAppearDatesData().SetValue(text); }

    /// By activity id; loaded at first use.
    static Dates& AppearDates();
    static void Initialize();
    static void UpdateSavedData();

    static bool IsDateSet(int activityId) { return AppearDates().ContainsKey(activityId); }
    /// The default range when none is set.
    static NDateRange GetDate(int activityId);
    static void AddDate(int activityId, NDateRange range, bool updateSavedDataAfter);
    static void RemoveSetDate(int activityId, bool updateSavedDataAfter);

    static bool GetRecentlyChangedState(int activityId);
    static void SetRecentlyChangedState(int activityId, bool state, bool updateSavedDataAfter);
};

} // namespace Kestrune::NarrativeEngine
