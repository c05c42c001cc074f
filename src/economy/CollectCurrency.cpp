/*
 * Runs a pooled coin from spawn to payout: OnObjectSpawned draws its value and starts the wait,
 * and either a tap or the end of the wait leads to PickMoney.
 */
#include "economy/CollectCurrency.h"

#include "economy/CurrencyController.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int leastCoins = 2;
constexpr int mostCoins = 6;
constexpr float secondsUntilPickup = 6;

} // namespace

void CollectCurrency::Describe(Type<CollectCurrency>& type) {
    type.Field("poolName", &CollectCurrency::poolName).State("currencyValue", &CollectCurrency::currencyValue);
}

void CollectCurrency::PickMoney() {
    // Pays before the object goes back to the pool, since the payment uses its position and value.
    ZDGameManager::MainHud()->Currency()->AddCurrency(CurrencyType::Coins, currencyValue, particlesPerPickup,
                                                      Owner().Position(), false, "Foreground");
    GOPooler::Instance()->ReturnToPool(poolName, Owner());
}

void CollectCurrency::OnPointerClick(const PointerEvent& /*event*/) {
    PickMoney();
}

void CollectCurrency::OnObjectSpawned() {
    // Drawn anew at each spawn, so a reused coin does not keep its former value.
    currencyValue = Random::Range(leastCoins, mostCoins + 1);
    StartRoutine(WaitToClearMoney(secondsUntilPickup));
}

Routine CollectCurrency::WaitToClearMoney(float seconds) {
    co_await Seconds(seconds);
    PickMoney();
}

} // namespace Zandoro
