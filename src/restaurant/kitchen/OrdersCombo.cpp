/*
 * Keeps the streak of quickly served orders and the wheel that times it. `IncreaseStreak` starts a
 * routine that fills the wheel, and once it is full `OnFrame` runs it down until `ResetCombo` ends
 * the streak. `isCombo` and the refill handle keep the two from moving the wheel at the same time.
 * When the kitchen's orders are done, `SendStreak` turns the best streak into tips for the closing
 * screen.
 */
#include "restaurant/kitchen/OrdersCombo.h"

#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/WaveEndBFD.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Each order of the best streak earns these shares of that streak's length.
constexpr float sureShare = 0.5F;
constexpr float leastLuckyShare = 0.1F;
constexpr float mostLuckyShare = 0.25F;

} // namespace

void OrdersCombo::Describe(Type<OrdersCombo>& type) {
    type.Field("text", &OrdersCombo::text)
        .Field("fill", &OrdersCombo::fill)
        .Field("fillTime", &OrdersCombo::fillTime)
        .Field("initialTimer", &OrdersCombo::initialTimer)
        .Field("decreaseTimerDivider", &OrdersCombo::decreaseTimerDivider)
        .Field("minTimer", &OrdersCombo::minTimer)
        .State("currentStreak", &OrdersCombo::currentStreak)
        .State("maxStreak", &OrdersCombo::maxStreak)
        .State("extraTips", &OrdersCombo::extraTips);
}

// Grows with the square of the streak: ten orders give 5 for sure plus 1 to 2.5 by luck, times 10,
// so about 60 to 75. The cast drops the fraction, so a streak of one earns nothing.
int OrdersCombo::CalculateExtraTips(int streak) {
    const auto length = static_cast<float>(streak);
    const float luck = Random::Range(leastLuckyShare * length, mostLuckyShare * length);
    return static_cast<int>((luck + sureShare * length) * length);
}

void OrdersCombo::OnCreated() {
    anim = Owner().Get<Animator>();
    OrdersInKitchen::OnOrdersDone().Add(this, &OrdersCombo::SendStreak);
}

void OrdersCombo::IncreaseStreak() {
    maxStreak = std::max(maxStreak, ++currentStreak);
    // A refill still under way is stopped before the next starts; the new one goes on from the
    // wheel's present level.
    refill.Stop();
    refill = StartRoutine(RefillWheel());
    text->SetText(std::to_string(currentStreak));
    anim->SetTrigger(currentStreak == 1 ? "Enter" : "Bounce");
}

Routine OrdersCombo::RefillWheel() {
    const float from = fill->FillAmount();
    for (float elapsed = 0; elapsed < fillTime;) {
        elapsed += Time::Delta();
        fill->SetFillAmount(Lerp(from, 1.0F, elapsed / fillTime));
        co_await NextFrame();
    }
    // Sets the exact end value, since the last frame can overshoot, and fills the wheel when
    // `fillTime` is 0 and the loop is skipped.
    fill->SetFillAmount(1);
    isCombo = true;
    timer = currentTimer = WindowSeconds();
}

bool OrdersCombo::HeldByDialogue() {
    return Scenes::Find<Kestrune::Storyflow::OrvikSayDialog>() || Scenes::Find<Kestrune::Storyflow::OrvikMenuDialog>();
}

void OrdersCombo::OnFrame() {
    // A line on screen holds the player's hands, as the teacher's do between the dishes of the cooking lesson; the
    // streak is for quick cooking, not for quick reading.
    if (!isCombo || refill.IsRunning() || HeldByDialogue()) {
        return;
    }
    timer -= Time::Delta();
    fill->SetFillAmount(timer / currentTimer);
    if (timer < 0) {
        ResetCombo();
    }
}

void OrdersCombo::ResetCombo() {
    // A refill left running would set `isCombo` again and start the wheel for a streak that is
    // over. `maxStreak` is kept, as it belongs to the whole visit.
    refill.Stop();
    isCombo = false;
    currentStreak = 0;
    anim->SetTrigger("Exit");
}

void OrdersCombo::SendStreak() {
    // Rolled once and stored, because a second call could give a different sum.
    extraTips = CalculateExtraTips(maxStreak);
    ZDGameManager::BFDs()->WaveEndBfd()->SetMaxStreakCounter(maxStreak, extraTips);
}

float OrdersCombo::WindowSeconds() const {
    // With the defaults, 15 / 1.3 gives about 11.5 seconds; a divider of 4 would give 3.75, which
    // is raised to 5.
    return std::max(initialTimer / decreaseTimerDivider, minTimer);
}

} // namespace Zandoro
