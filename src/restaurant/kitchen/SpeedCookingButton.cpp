/*
 * Runs a timed speed-up of idle cooking that the player gets for watching a video. A completed
 * video leads to OnVideoWatched, which sets the order wait to zero, serves the customers who are
 * already ordering and starts three routines: the countdown, the draining bar and the one that
 * restores the old wait. isInUse is the shared guard: while it is set, the label belongs to the
 * countdown, the button takes no presses and the watch for an empty restaurant does not hide it.
 */
#include "restaurant/kitchen/SpeedCookingButton.h"

#include <fmt/core.h>

#include "dialogue/localization/Localization.h"
#include "engine/core/Problems.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float drainedBar = 0.001F;
constexpr std::string_view nameKey = "Hud_FastCooking";

} // namespace

void SpeedCookingButton::Describe(Type<SpeedCookingButton>& type) {
    type.Field("mainText", &SpeedCookingButton::mainText)
        .Field("adText", &SpeedCookingButton::adText)
        .Field("barFill", &SpeedCookingButton::barFill)
        .Field("adButton", &SpeedCookingButton::adButton)
        .State("isInUse", &SpeedCookingButton::isInUse)
        .Method("TapAdButton", &SpeedCookingButton::TapAdButton);
}

void SpeedCookingButton::OnCreated() {
    adButton->SetActive(false);
    Localization::Localize().Add(this, &SpeedCookingButton::ShowName);
    ShowName();
}

void SpeedCookingButton::ShowName() const {
    if (!isInUse) {
        mainText->SetText(Localization::Get(nameKey));
    }
}

// Only ever shows the offer; hiding it is left to the watch and to the end of a speed-up.
void SpeedCookingButton::ShowIfPossible() const {
    if (ZDTutorialManager::isTutorialFinished() && !ZDGameManager::IsCookingStationOn()) {
        adButton->SetActive(true);
    }
}

void SpeedCookingButton::WatchForEmptyRestaurant() {
    // Stopping the former watch first keeps repeated calls from leaving several routines polling
    // at once.
    watch.Stop();
    watch = StartRoutine(HideIfRestaurantIsEmpty());
}

Routine SpeedCookingButton::HideIfRestaurantIsEmpty() {
    while (isInUse || !ZDGameManager::CustomerManager()->PathManager()->CheckIfRestaurantEmpty()) {
        co_await NextFrame();
    }
    adButton->SetActive(false);
}

void SpeedCookingButton::TapAdButton() {
    const auto onClosed = [this](const PlacementReward& /*reward*/, bool completed) {
        // A video that was broken off changes nothing. One that completes during a speed-up is
        // ignored too, since it would read the zeroed wait as the one to restore.
        if (completed && !isInUse) {
            OnVideoWatched();
        }
    };
    Orvik::Ads()->ShowVideoAd({this, onClosed}, "speedCookingAd");
}

void SpeedCookingButton::OnVideoWatched() {
    ZDAnalytics::Send("SpeedCookingAdWatched");
    watch.Stop();
    // The last customer may have left during the video.
    ShowIfPossible();
    SetInUse(true);

    IdleManager& idle = *ZDGameManager::IdleManager();
    const float duration = idle.SpeedCookingDuration();
    StartRoutine(CountDown(duration));
    StartRoutine(DrainBar(duration));
    // The order wait is read here, before the next line zeroes it; the other way round,
    // RestoreAfter would put back zero.
    StartRoutine(RestoreAfter(duration, idle.OrderWaitSeconds()));
    idle.SetOrderWaitSeconds(0);
    // The list is emptied before the loop, so whatever SetFood does to it cannot disturb the
    // iteration.
    for (const Ref<IdleCustomerBehaviour>& customer : std::exchange(idle.customersOrdering, {})) {
        customer->SetFood(true);
    }
}

void SpeedCookingButton::SetInUse(bool value) {
    isInUse = value;
    adText->SetActive(!isInUse);
    adButton->Get<Button>()->SetInteractable(!isInUse);
}

Routine SpeedCookingButton::CountDown(float duration) {
    // A duration of 29.6 rounds to 30 and shows "00:30" down to "00:01", one step a second.
    for (long left = std::lround(duration); left > 0; --left) {
        mainText->SetText(fmt::format("00:{:02}", left));
        co_await Seconds(1);
    }
}

Routine SpeedCookingButton::DrainBar(float duration) {
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        barFill->SetFillAmount(Lerp(1.0F, drainedBar, elapsed / duration));
        co_await NextFrame();
    }
}

Routine SpeedCookingButton::RestoreAfter(float duration, float orderWaitSeconds) {
    co_await Seconds(duration);
    ZDGameManager::IdleManager()->SetOrderWaitSeconds(orderWaitSeconds);
    ResetButton();
    adButton->SetActive(false);
}

void SpeedCookingButton::ResetButton() {
    // The countdown and the bar may still be running, as they keep their own time; stopped first,
    // they cannot write over the values restored below. SetInUse has to come before ShowName,
    // which does nothing while isInUse is set.
    StopAllRoutines();
    SetInUse(false);
    barFill->SetFillAmount(1);
    ShowName();
}

void SpeedCookingButton::Validate(Problems& problems) const {
    // The HUD hides the button in the kitchen; were that this object, a speed-up would end there and never restore.
    bool below = false;
    // The walk starts at the parent, so an offer that is the owner itself fails the check, and so
    // does an unset one.
    for (Ref<Object> above = adButton ? adButton->Parent() : nullptr; above && !below; above = above->Parent()) {
        below = above == &Owner();
    }
    if (!below) {
        problems.Add(Origin(), "the offer must lie below the object that runs speed cooking, which is never hidden");
    }
}

} // namespace Zandoro
