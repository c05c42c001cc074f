/*
 * Ties the belt's seats to the repair state that BeltAnimationController reads from the save.
 * CheckIfAvailable opens or hides the seats by that state, while SetAfterRepair handles a repair
 * made during play.
 */
#include "restaurant/tables/BeltAvailability.h"

#include "engine/scene/Object.h"
#include "restaurant/tables/BeltAnimationController.h"
#include "restaurant/tables/SpecialTableBehaviour.h"

namespace Zandoro {

using namespace Engine;

void BeltAvailability::Describe(Type<BeltAvailability>& type) {
    type.Base<TableAvailability>();
}

Ref<BeltAnimationController> BeltAvailability::BeltController() const {
    // The search includes inactive parents, so the controller is found even while the belt is
    // hidden.
    return Owner().FindInParents<BeltAnimationController>(Include::Inactive);
}

void BeltAvailability::CheckIfAvailable() {
    if (BeltController()->CheckIfActivityIsRepaired()) {
        UnlockTable();
    } else {
        HideSeats();
    }
}

void BeltAvailability::SetAfterRepair() {
    TableAvailability::SetAfterRepair();
    // OnStarted of the controller shows the belt only at its start, so a repair made later has to
    // show it here.
    BeltController()->ShowBelt(true);
    // A belt that is still hidden does this when it appears.
    if (Owner().IsActiveInHierarchy()) {
        Owner().Get<SpecialTableBehaviour>()->ToggleBalloonAndInteraction();
    }
}

} // namespace Zandoro
