/*
 * Pairs calendar limits with named conditions and declares the layers that hold them: a reference
 * has conditions, these have groups, and each group has one boolean condition behind a flag.
 * Conditions can be tested against a name and a value, or listed as such pairs. Time queries go to
 * the modifier that mode selects.
 */
#pragma once

#include "narrative/dates/NDateModifier.h"

#include <any>

namespace Kestrune::NarrativeEngine {

enum class NDateConditionsFlags { Boolean = 1 };

// When it comes from NBooleanCondition, value holds a bool, so handing the pair back to the same
// condition's CompareValue gives true.
struct ObjectCondition {
    std::string conditionName;
    std::any value;
};

struct BoolCondition {
    static void Describe(Engine::Type<BoolCondition>& type);

    std::string conditionName;
    bool active = false;
};

/// A named value that goes with a date.
class NModifierConditions {
public:
    virtual ~NModifierConditions() = default;

    // NDateConditionsGroup tests this against its conditionFlags to decide whether the condition
    // counts.
    virtual NDateConditionsFlags Type() const = 0;
    virtual bool CompareValue(std::string_view name, const std::any& value) const = 0;
    virtual ObjectCondition GetCondition() const = 0;
};

class NBooleanCondition final : public NModifierConditions {
public:
    static void Describe(Engine::Type<NBooleanCondition>& type);

    NDateConditionsFlags Type() const override { return NDateConditionsFlags::Boolean; }
    /// The value may be a boolean, an integer or a text.
    bool CompareValue(std::string_view name, const std::any& value) const override;
    ObjectCondition GetCondition() const override { return {condition.conditionName, condition.active}; }

    BoolCondition condition;
};

struct NDateConditionsGroup {
    static void Describe(Engine::Type<NDateConditionsGroup>& type);

    bool CompareValue(std::string_view name, const std::any& value) const;
    // Lists the condition whatever conditionFlags says; the flags matter to CompareValue alone.
    Engine::List<ObjectCondition> GetConditions() const { return {internalBoolean.GetCondition()}; }

    // Zero selects no condition, so a new group lets every value pass, and one such group is
    // enough to make its whole NDateConditions pass.
    NDateConditionsFlags conditionFlags{};
    NBooleanCondition internalBoolean;
};

/// Alternatives; with none, every value passes.
struct NDateConditions {
    static void Describe(Engine::Type<NDateConditions>& type);

    bool CompareValue(std::string_view name, const std::any& value) const;
    Engine::List<ObjectCondition> GetConditions() const;

    Engine::List<NDateConditionsGroup> groups;
};

/// A date modifier, its own or a preset, together with named conditions. For planning; no activity holds one.
class NDateModifierReference {
public:
    static void Describe(Engine::Type<NDateModifierReference>& type);

    bool TimeInRange(Engine::DateTime time) const;
    Engine::DateTime TimeRemaining(Engine::DateTime date) const;
    Engine::DateTime FindNearestEndDate() const;
    Engine::DateTime FindLatestEndDate() const;

    bool CompareCondition(std::string_view name, const std::any& value) const {
        return conditions.CompareValue(name, value);
    }
    Engine::List<ObjectCondition> GetConditions() const { return conditions.GetConditions(); }

private:
    bool IsPreset() const { return mode == NDateModifierReferenceMode::Preset; }

    NDateModifierReferenceMode mode = NDateModifierReferenceMode::Instance;
    NDateModifier modifierInstance;
    // Has to be set in Preset mode, where the time queries go through it and modifierInstance is
    // ignored.
    Engine::Ref<NDateModifierPreset> modifierPreset;
    bool extraConditions = false;
    NDateConditions conditions;
};

} // namespace Kestrune::NarrativeEngine
