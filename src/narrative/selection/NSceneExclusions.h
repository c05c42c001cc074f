/*
 * Holds the rules that open a scene, filled through Describe and read through const accessors.
 * IsUnlocked combines them anew on each call.
 */
#pragma once

#include "narrative/Declarations.h"
#include "narrative/selection/NActivityInventoryItem.h"
#include "narrative/selection/NActivitySMVariable.h"

namespace Kestrune::NarrativeEngine {

/// What opens a restaurant to the player, and who must always be in it.
class NSceneExclusions {
public:
    static void Describe(Engine::Type<NSceneExclusions>& type);

    bool IsUnlocked() const;

    // Plays no part in IsUnlocked.
    const Engine::List<Engine::Ref<Storyflow::OrvikCharacter>>& VipCharacters() const { return vipCharacters; }
    const Engine::List<NActivityInventoryItem>& RequiredItems() const { return requiredItems; }
    const NActivitySMVariable::Conditions& RequiredSmVariables() const { return requiredSMVariables; }
    // At least one must hold, unless the list is empty.
    const NActivitySMVariable::Conditions& OptionalSMVariables() const { return optionalSMVariables; }

private:
    Engine::List<Engine::Ref<Storyflow::OrvikCharacter>> vipCharacters;
    Engine::List<NActivityInventoryItem> requiredItems;
    NActivitySMVariable::Conditions requiredSMVariables;
    NActivitySMVariable::Conditions optionalSMVariables;
    // Overrides the rest: while it is set, owned items and fulfilled conditions do not open the
    // scene.
    bool locked = false;
};

} // namespace Kestrune::NarrativeEngine
