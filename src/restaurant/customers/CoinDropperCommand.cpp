/*
 * Subscribes to a dropper's end event, sets the dropper going and waits for a flag. The event only
 * sets roundDone; WaitForRound does the continuing, so the flowchart does not move on from inside
 * the dropper's own Raise.
 */
#include "restaurant/customers/CoinDropperCommand.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "restaurant/customers/CoinDropperController.h"

namespace Zandoro {

using namespace Engine;

void CoinDropperCommand::Describe(Type<CoinDropperCommand>& type) {
    type.Base<Flow::Command>().Field("activityID", &CoinDropperCommand::activityID);
}

void CoinDropperCommand::OnEnter() {
    const auto activity = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activityID);
    const auto dropper = activity ? activity->Owner().Get<CoinDropperController>() : nullptr;
    if (!dropper) {
        Log::Error("The Activity ID does not exist");
        Continue();
        return;
    }
    // Removing first keeps a repeated run of the command from leaving two subscriptions.
    dropper->OnDroppingCoinsDone.RemoveAllOf(this);
    // Left true from an earlier run, it would end the new wait at once.
    roundDone = false;
    walking = dropper;
    dropper->OnDroppingCoinsDone.Add(this, &CoinDropperCommand::OnRoundDone);
    StartWaiting(WaitForRound(dropper));
    // Comes last, when the subscription and the wait are in place, so the end of the round cannot
    // be missed.
    dropper->EnableMovement();
}

Routine CoinDropperCommand::WaitForRound(Ref<CoinDropperController> dropper) {
    co_await Until([this, dropper] { return roundDone || !dropper; });
    OnStopExecuting();
    Continue();
}

// WaitForRound calls this at the normal end too, before continuing, so no subscription outlives
// the command's wait.
void CoinDropperCommand::OnStopExecuting() {
    if (walking) {
        walking->OnDroppingCoinsDone.RemoveAllOf(this);
    }
    walking = nullptr;
}

} // namespace Zandoro
