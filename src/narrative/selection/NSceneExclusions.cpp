/*
 * Answers whether a scene is open, from its lock, the items owned and the save variables.
 */
#include "narrative/selection/NSceneExclusions.h"

#include "dialogue/OrvikCharacter.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NSceneExclusions::Describe(Type<NSceneExclusions>& type) {
    type.Field("vipCharacters", &NSceneExclusions::vipCharacters)
        .Field("requiredItems", &NSceneExclusions::requiredItems)
        .Field("requiredSMVariables", &NSceneExclusions::requiredSMVariables)
        .Field("optionalSMVariables", &NSceneExclusions::optionalSMVariables)
        .Field("locked", &NSceneExclusions::locked);
}

bool NSceneExclusions::IsUnlocked() const {
    // The lock is tested first, so a locked scene checks no items or conditions. With no lock and
    // all lists empty, it is open.
    return !locked && std::ranges::all_of(requiredItems, &NActivityInventoryItem::IsOwned) &&
           NActivitySMVariable::ValidateAll(requiredSMVariables, optionalSMVariables);
}

} // namespace Kestrune::NarrativeEngine
