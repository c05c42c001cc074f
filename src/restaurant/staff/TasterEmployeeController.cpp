/*
 * Clears scraps one at a time for a chance of coins, and rests on the spot while there is no room
 * to go to. A run goes through the base class's WorkWhileActive, with CleanScrapsSpot as the
 * single use.
 */
#include "restaurant/staff/TasterEmployeeController.h"

#include "economy/CurrencyController.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/tables/Scraps.h"
#include "restaurant/tables/ScrapsManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void TasterEmployeeController::Describe(Type<TasterEmployeeController>& type) {
    type.Base<EmployeeController>().Field("employeeRoomUnlocked", &TasterEmployeeController::employeeRoomUnlocked);
}

void TasterEmployeeController::OnStarted() {
    EmployeeController::OnStarted();
    SetRole(Effects()->Taster().maxUses, Effects()->Taster().cooldownTime);
}

Routine TasterEmployeeController::SetCustomEmployeeEffect() {
    const auto blocked = [] {
        return ZDGameManager::IsCookingStationOn() || ZDGameManager::IdleManager()->Scraps()->ActiveScraps().empty();
    };
    return WorkWhileActive(blocked, [this] { CleanScrapsSpot(); }, Effects()->Taster().waitBetweenUses);
}

void TasterEmployeeController::CleanScrapsSpot() {
    const auto& scraps = ZDGameManager::IdleManager()->Scraps()->ActiveScraps();
    if (scraps.empty()) {
        return;
    }
    const Ref<Scraps> scrap = Random::Pick(scraps);
    // The roll goes from 0 to 99, so a setting of 99 or more pays every time and 0 still pays for
    // a roll of 0.
    if (Random::Range(0, 100) <= Effects()->TasterProbabilityOfSuccess()) {
        const int coins = Effects()->TasterCoinsToGive();
        // The cap of mostFlyingCoins applies to the third argument alone; the amount added is the
        // full one.
        ZDGameManager::MainHud()->Currency()->AddCurrency(CurrencyType::Coins, coins, std::min(coins, mostFlyingCoins),
                                                          scrap->Owner().Position(), true, "Foreground");
    }
    // The scrap goes and the use counts whether or not the roll paid.
    scrap->CleanScraps();
    SetAfterSingleEffectUse();
}

// With neither an unlocked room nor a story at the table, the walk is left out. EndRun has to come
// first, because it starts the clock that the visual and the watch of the rest depend on.
void TasterEmployeeController::SendEmployeeToSideRoom() {
    if (EmployeeRoomUnlocked() || StoryWaitsAtTable()) {
        EmployeeController::SendEmployeeToSideRoom();
        return;
    }
    EndRun();
    SetCooldownVisual();
    StartRest();
}

} // namespace Zandoro
