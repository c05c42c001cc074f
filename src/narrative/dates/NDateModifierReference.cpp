/*
 * Chooses between a reference's own modifier and a preset for date questions, and tests named
 * values against conditions. A value passes down from NDateConditions to its groups, where one
 * passing group is enough, and on to a boolean condition that compares both name and value. The
 * time queries do not look at the conditions, so a caller that needs both has to ask for both.
 */
#include "narrative/dates/NDateModifierReference.h"

#include "engine/core/Numbers.h"
#include "engine/core/Type.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

// any_cast matches the exact stored type, so a long, or a string literal held as a char pointer,
// yields no value.
std::optional<bool> AsBoolean(const std::any& value) {
    if (const auto* boolean = std::any_cast<bool>(&value)) {
        return *boolean;
    }
    if (const auto* integer = std::any_cast<int>(&value)) {
        return *integer != 0;
    }
    const auto* text = std::any_cast<std::string>(&value);
    return text ? Numbers::ParseBool(*text) : std::nullopt;
}

} // namespace

void BoolCondition::Describe(Type<BoolCondition>& type) {
    type.Field("conditionName", &BoolCondition::conditionName).Field("active", &BoolCondition::active);
}

void NBooleanCondition::Describe(Engine::Type<NBooleanCondition>& type) {
    type.Field("condition", &NBooleanCondition::condition);
}

bool NBooleanCondition::CompareValue(std::string_view name, const std::any& value) const {
    // An empty optional equals neither true nor false, so a value that cannot be read fails even
    // when active is false.
    return name == condition.conditionName && AsBoolean(value) == condition.active;
}

void NDateConditionsGroup::Describe(Type<NDateConditionsGroup>& type) {
    type.Field("conditionFlags", &NDateConditionsGroup::conditionFlags)
        .Field("internalBoolean", &NDateConditionsGroup::internalBoolean);
}

bool NDateConditionsGroup::CompareValue(std::string_view name, const std::any& value) const {
    return !HasFlags(conditionFlags, internalBoolean.Type()) || internalBoolean.CompareValue(name, value);
}

void NDateConditions::Describe(Type<NDateConditions>& type) {
    type.Field("groups", &NDateConditions::groups);
}

bool NDateConditions::CompareValue(std::string_view name, const std::any& value) const {
    // any_of is false for an empty list, hence the separate test.
    return groups.empty() || std::ranges::any_of(groups, [&](const NDateConditionsGroup& group) {
               return group.CompareValue(name, value);
           });
}

List<ObjectCondition> NDateConditions::GetConditions() const {
    List<ObjectCondition> all;
    for (const NDateConditionsGroup& group : groups) {
        std::ranges::copy(group.GetConditions(), std::back_inserter(all));
    }
    return all;
}

void NDateModifierReference::Describe(Type<NDateModifierReference>& type) {
    type.Field("mode", &NDateModifierReference::mode)
        .Field("modifierInstance", &NDateModifierReference::modifierInstance)
        .Field("modifierPreset", &NDateModifierReference::modifierPreset)
        .Field("extraConditions", &NDateModifierReference::extraConditions)
        .Field("conditions", &NDateModifierReference::conditions);
}

bool NDateModifierReference::TimeInRange(DateTime time) const {
    return IsPreset() ? modifierPreset->TimeInRange(time) : modifierInstance.TimeInRange(time);
}

DateTime NDateModifierReference::TimeRemaining(DateTime date) const {
    return IsPreset() ? modifierPreset->TimeRemaining(date) : modifierInstance.TimeRemaining(date);
}

DateTime NDateModifierReference::FindNearestEndDate() const {
    // NDateModifierPreset offers no end dates, so a preset answers with the maximum, which does
    // not displace a real end when a caller looks for the earliest of several.
    return IsPreset() ? DateTime::Max() : modifierInstance.FindNearestEndDate();
}

DateTime NDateModifierReference::FindLatestEndDate() const {
    // The minimum plays the same part in a search for the latest end.
    return IsPreset() ? DateTime::Min() : modifierInstance.FindLatestEndDate();
}

} // namespace Kestrune::NarrativeEngine
