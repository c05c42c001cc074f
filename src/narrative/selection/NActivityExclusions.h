/*
 * Holds the conditions under which an activity may appear, together with the tests that evaluate
 * them. The settings are filled through Describe and are otherwise read-only here, while the
 * appear range is looked up by the owner's id. A derived class can extend the overall verdict by
 * overriding IsUnlocked, and the narrower item and variable tests can be called on their own.
 */
#pragma once

#include "narrative/Declarations.h"
#include "narrative/dates/NDateModifier.h"
#include "narrative/dates/NDateRange.h"
#include "narrative/dates/NTimeInterval.h"
#include "narrative/selection/NActivityInventoryItem.h"
#include "narrative/selection/NActivitySMVariable.h"

namespace Kestrune::NarrativeEngine {

/// What must hold before an activity can appear at all: the date, the hour, its appear range, the player's items and
/// save variables.
class NActivityExclusions {
public:
    enum class AvailabilityMode { Always, WaitForAppearDateSet };

    static void Describe(Engine::Type<NActivityExclusions>& type);

    // Keeps a pointer to the owner without owning it, so the activity must outlive this object.
    explicit NActivityExclusions(NActivityData& activityData) : activityData(&activityData) {}
    virtual ~NActivityExclusions() = default;

    virtual bool IsUnlocked() const;
    bool IsUnlockedBasedOnItems() const;
    bool IsUnlockedBasedOnSaveManagerVariables() const;

    bool AppearDateSet() const;
    NDateRange AppearDateRange() const;
    /// Saves it, and marks it as recently changed.
    void SetAppearDateRange(NDateRange range) const;

    // Gives mutable access to the owner even from a const object.
    NActivityData& ActivityData() const { return *activityData; }
    // Reports the setting alone; it does not test the date.
    bool PrioritizeWhenDateModifierIsInRange() const { return prioritizeWhenDateModifierIsInRange; }
    NDateModifierReferenceMode DateModifierModeType() const { return dateModifierMode; }
    // May be null, which matters only when the mode is not Instance.
    const Engine::Ref<NDateModifierPreset>& DateModifierPreset() const { return dateModifierPreset; }
    const NDateModifier& DateModifier() const { return dateModifier; }
    const NTimeInterval& TimeInterval() const { return timeInterval; }
    const NActivitySMVariable::Conditions& RequiredSMVariables() const { return requiredSMVariables; }
    const NActivitySMVariable::Conditions& OptionalSMVariables() const { return optionalSMVariables; }
    const Engine::List<NActivityConsumableInventoryItem>& ConsumableItems() const { return consumableItems; }
    const Engine::List<NActivityInventoryItem>& ExcludedItems() const { return excludedItems; }
    const Engine::List<NActivityRequiredInventoryItem>& RequiredItems() const { return requiredItems; }
    bool HasConsumableItems() const { return !consumableItems.empty(); }
    // Counts consumable items as well, although IsUnlockedBasedOnItems does not weigh them. True
    // here therefore does not mean that an item can lock the activity.
    bool HasItemsExclusions() const { return HasConsumableItems() || !excludedItems.empty() || !requiredItems.empty(); }

private:
    bool IsDateInRange(Engine::DateTime now) const;

    NActivityData* activityData;
    bool prioritizeWhenDateModifierIsInRange = false;
    NDateModifierReferenceMode dateModifierMode = NDateModifierReferenceMode::Instance;
    Engine::Ref<NDateModifierPreset> dateModifierPreset;
    // Consulted only in Instance mode; otherwise the preset takes its place.
    NDateModifier dateModifier;
    NTimeInterval timeInterval;
    AvailabilityMode availabilityMode = AvailabilityMode::Always;
    NActivitySMVariable::Conditions requiredSMVariables;
    NActivitySMVariable::Conditions optionalSMVariables;
    Engine::List<NActivityConsumableInventoryItem> consumableItems;
    Engine::List<NActivityInventoryItem> excludedItems;
    Engine::List<NActivityRequiredInventoryItem> requiredItems;
};

} // namespace Kestrune::NarrativeEngine
