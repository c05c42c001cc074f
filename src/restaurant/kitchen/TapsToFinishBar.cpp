/*
 * Shows how far the cooking of a dish has come. Show empties the bar, FillBarWithTaps adds to it,
 * and FillBarAndFinishOrder fills the rest over time and then reports back, upon which
 * TapsToFinish calls ResetBar to send the bar away.
 */
#include "restaurant/kitchen/TapsToFinishBar.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "restaurant/kitchen/TapsToFinish.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsShownFull = 0.2F;

} // namespace

void TapsToFinishBar::Describe(Type<TapsToFinishBar>& type) {
    type.Field("fill", &TapsToFinishBar::fill)
        .Field("mainSpawn", &TapsToFinishBar::mainSpawn)
        .Field("offsetX", &TapsToFinishBar::offsetX)
        .Field("offsetY", &TapsToFinishBar::offsetY)
        .Field("tapsToFinish", &TapsToFinishBar::tapsToFinish)
        .Method("FillBarWithTaps", &TapsToFinishBar::FillBarWithTaps);
}

void TapsToFinishBar::OnStarted() {
    // The place is read once, so the bar does not follow a spawn that moves later.
    Owner().SetPosition(mainSpawn->Position() + Vec2(offsetX, offsetY));
    Owner().SetActive(false);
}

void TapsToFinishBar::Show() const {
    // Hiding the bar first ends a Leave still pending from the last dish, which could otherwise
    // send it away in the middle of this one.
    Owner().SetActive(false);
    fill->SetFillAmount(0);
    Owner().SetActive(true);
}

void TapsToFinishBar::FillBarWithTaps() const {
    // With 8 taps each adds 0.125, so seven calls reach 0.875. The number of taps must not be
    // zero.
    fill->SetFillAmount(fill->FillAmount() + 1 / static_cast<float>(tapsToFinish->CurrentTapsToFinish()));
}

Routine TapsToFinishBar::FillBarAndFinishOrder(float duration, Callback<> onFull) {
    const float from = fill->FillAmount();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        fill->SetFillAmount(Lerp(from, 1.0F, elapsed / duration));
        co_await NextFrame();
    }
    // This also covers a duration of zero, where the loop never runs and onFull comes at once.
    fill->SetFillAmount(1);
    onFull();
}

Routine TapsToFinishBar::Leave() {
    co_await Seconds(secondsShownFull);
    Owner().Get<Animator>()->SetTrigger("Exit");
}

} // namespace Zandoro
