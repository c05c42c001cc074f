/*
 * Runs a timer that tries to drop coins while CoinDropperMovement does the walking. EnableMovement
 * starts both, and the movement calls FinishDroppingCoins when its last curve is done. isMoving
 * ties these together: it lets the timer run and blocks Leave.
 */
#include "restaurant/customers/CoinDropperController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/GOPooler.h"
#include "restaurant/CharacterAnimations.h"
#include "restaurant/customers/CoinDropperMovement.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view coinsPool = "droppedCoins";
constexpr int percent = 100;

} // namespace

void CoinDropperController::Describe(Type<CoinDropperController>& type) {
    type.Base<AdCustomerController>()
        .Field("probabilityToDrop", &CoinDropperController::probabilityToDrop)
        .Field("timeBetweenDrops", &CoinDropperController::timeBetweenDrops)
        .State("isMoving", &CoinDropperController::isMoving);
}

void CoinDropperController::EnableMovement() {
    animations->PlayAnimationAtRandomFrame("Client_Walk");
    Owner().Get<CoinDropperMovement>()->StartRound();
    isMoving = true;
    // A full interval comes first, so no coin falls at the very start; with 3 s the tries come
    // about 3, 6 and 9 s into the round.
    timer = timeBetweenDrops;
}

void CoinDropperController::OnFrame() {
    if (!isMoving) {
        return;
    }
    timer -= Time::Delta();
    if (timer > 0) {
        return;
    }
    timer = timeBetweenDrops;
    if (Random::Range(0, percent) <= probabilityToDrop) {
        GOPooler::Instance()->SpawnFromPool(coinsPool, Owner().Position(), {});
    }
}

// The order matters: isMoving must be false before Leave, which would otherwise do nothing and
// keep the visitor in the room. Listeners are told while it is still true, so a Leave from one of
// them has no effect.
void CoinDropperController::FinishDroppingCoins() {
    OnDroppingCoinsDone.Raise();
    isMoving = false;
    Leave();
}

// A call during the round is dropped, not remembered; FinishDroppingCoins makes its own at the
// end.
void CoinDropperController::Leave() {
    if (!isMoving) {
        AdCustomerController::Leave();
    }
}

} // namespace Zandoro
