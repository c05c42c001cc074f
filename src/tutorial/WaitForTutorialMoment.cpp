/*
 * Holds a flowchart command open until the restaurant is in a given state, then lets the flowchart
 * continue. HasCome looks at the present state and remembers nothing, so a moment that passes
 * between two checks is not seen.
 */
#include "tutorial/WaitForTutorialMoment.h"

#include "engine/core/Type.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void WaitForTutorialMoment::Describe(Type<WaitForTutorialMoment>& type) {
    type.Field("moment", &WaitForTutorialMoment::moment);
}

bool WaitForTutorialMoment::HasCome(Moment moment) {
    if (moment == Moment::KitchenClosed) {
        return !ZDGameManager::IsCookingStationOn();
    }
    if (moment == Moment::DecorationClosed) {
        const Ref<MainHudController> hud = ZDGameManager::MainHud();
        // Both must be off: leaving the mode is not enough while the curtain is still active.
        return !hud->IsDecorationCurtainActive() && !hud->Decoration()->isDecorationModeOn;
    }
    const Ref<CustomerManager> customers = ZDGameManager::CustomerManager();
    // The test for more than zero matters when the wave counts 0 customers, as 0 >= 0 would pass.
    // With a wave of 3, two waiting are too few and three are enough.
    return customers->IsWave() && customers->PathManager()->GetAvailablePathsCount() == 0 &&
           customers->CustomersWaiting() > 0 && customers->CustomersWaiting() >= customers->KitchenWaveCustomers();
}

Routine WaitForTutorialMoment::ContinueWhenCome() {
    co_await Until([moment = moment] { return HasCome(moment); });
    Continue();
}

} // namespace Zandoro
