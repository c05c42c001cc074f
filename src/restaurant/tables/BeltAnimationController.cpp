/*
 * Decides from a saved JSON record whether the belt is repaired, and shows or hides the animated
 * belt to match.
 */
#include "restaurant/tables/BeltAnimationController.h"

#include "economy/decoration/BrokenItem.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void BeltAnimationController::Describe(Type<BeltAnimationController>& type) {
    type.Field("brokenActivityVariable", &BeltAnimationController::brokenActivityVariable)
        .Field("animatedBelt", &BeltAnimationController::animatedBelt);
}

bool BeltAnimationController::CheckIfActivityIsRepaired() const {
    const auto record = Json::FromJson<BrokenItem>(brokenActivityVariable.Value());
    // Both a record that cannot be read and a state other than 0 count as broken: state 1 gives
    // false, state 0 gives true.
    return record && record->state == 0;
}

void BeltAnimationController::ShowBelt(bool shown) const {
    animatedBelt->SetActive(shown);
}

} // namespace Zandoro
