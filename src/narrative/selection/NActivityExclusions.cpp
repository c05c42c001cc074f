/*
 * Decides whether an activity may appear now by combining its date rule, appear range, hours,
 * items and save variables. IsUnlocked asks the other tests in turn and stops at the first that
 * fails. Appear ranges are not held in this object: they are read from and written to
 * NActivitiesAppearDates under the activity's id.
 */
#include "narrative/selection/NActivityExclusions.h"

#include "engine/core/Log.h"
#include "framework/NTimeManager.h"
#include "narrative/data/NActivityData.h"
#include "narrative/dates/NActivitiesAppearDates.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NActivityExclusions::Describe(Type<NActivityExclusions>& type) {
    // The link to the owning activity is not registered, since the constructor supplies it.
    type.Field("prioritizeWhenDateModifierIsInRange", &NActivityExclusions::prioritizeWhenDateModifierIsInRange)
        .Field("dateModifierMode", &NActivityExclusions::dateModifierMode)
        .Field("dateModifierPreset", &NActivityExclusions::dateModifierPreset)
        .Field("dateModifier", &NActivityExclusions::dateModifier)
        .Field("timeInterval", &NActivityExclusions::timeInterval)
        .Field("availabilityMode", &NActivityExclusions::availabilityMode)
        .Field("requiredSMVariables", &NActivityExclusions::requiredSMVariables)
        .Field("optionalSMVariables", &NActivityExclusions::optionalSMVariables)
        .Field("consumableItems", &NActivityExclusions::consumableItems)
        .Field("excludedItems", &NActivityExclusions::excludedItems)
        .Field("requiredItems", &NActivityExclusions::requiredItems);
}

bool NActivityExclusions::IsUnlocked() const {
    // Read once, so the date, range and hour tests all judge the same moment.
    const DateTime now = Zandoro::NTimeManager::CurrentTime();
    // In WaitForAppearDateSet mode the activity stays locked until a range is stored. The range
    // must contain the present moment in either mode.
    return IsDateInRange(now) && (availabilityMode != AvailabilityMode::WaitForAppearDateSet || AppearDateSet()) &&
           AppearDateRange().Contains(now) && timeInterval.TimeInRange(now) && IsUnlockedBasedOnItems() &&
           IsUnlockedBasedOnSaveManagerVariables();
}

bool NActivityExclusions::IsDateInRange(DateTime now) const {
    if (dateModifierMode == NDateModifierReferenceMode::Instance) {
        return dateModifier.TimeInRange(now);
    }
    // A missing preset locks the activity instead of leaving it without a date limit.
    if (!dateModifierPreset) {
        Log::Error(
            "The activity {} has Date Modifier Mode set to Preset but there's no preset assigned. Please asign one "
            "or change the mode to Instance.",
            activityData->FullDataName());
        return false;
    }
    return dateModifierPreset->TimeInRange(now);
}

bool NActivityExclusions::IsUnlockedBasedOnItems() const {
    // Empty lists pass. An excluded item that its inventory lacks counts as not owned and blocks
    // nothing, whereas an unknown required item fails. Consumable items are not consulted.
    return std::ranges::all_of(requiredItems, &NActivityRequiredInventoryItem::IsMet) &&
           std::ranges::none_of(excludedItems, &NActivityInventoryItem::IsOwned);
}

bool NActivityExclusions::IsUnlockedBasedOnSaveManagerVariables() const {
    return NActivitySMVariable::ValidateAll(requiredSMVariables, optionalSMVariables);
}

bool NActivityExclusions::AppearDateSet() const {
    return NActivitiesAppearDates::IsDateSet(activityData->Id());
}

NDateRange NActivityExclusions::AppearDateRange() const {
    return NActivitiesAppearDates::GetDate(activityData->Id());
}

// Can be const because the change goes to the shared store and not to this object.
void NActivityExclusions::SetAppearDateRange(NDateRange range) const {
    NActivitiesAppearDates::AddDate(activityData->Id(), range, true);
}

} // namespace Kestrune::NarrativeEngine
