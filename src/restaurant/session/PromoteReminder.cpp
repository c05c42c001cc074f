/*
 * Counts down while canShow is set and at zero asks for the hand, which appears if the promote bar
 * on the same object can still call and a path is free.
 */
#include "restaurant/session/PromoteReminder.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/session/Promote.h"

namespace Zandoro {

using namespace Engine;

void PromoteReminder::Describe(Type<PromoteReminder>& type) {
    type.Field("tapHand", &PromoteReminder::tapHand)
        .Field("waitSecondsBeforeShowing", &PromoteReminder::waitSecondsBeforeShowing)
        .State("canShow", &PromoteReminder::canShow);
}

void PromoteReminder::OnFrame() {
    if (!canShow) {
        return;
    }
    timer -= Time::Delta();
    if (timer <= 0) {
        ToggleReminder(true);
        // Restarts even when ToggleReminder kept the hand down, so the conditions are looked at
        // again one full wait later.
        ResetTimer();
    }
}

void PromoteReminder::ToggleReminder(bool on) const {
    tapHand->SetActive(on && !Owner().Get<Promote>()->HasCalledAll() &&
                       ZDGameManager::CustomerManager()->PathManager()->GetAvailablePathsCount() > 0);
}

} // namespace Zandoro
