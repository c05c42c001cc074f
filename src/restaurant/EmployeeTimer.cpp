/*
 * Fills a dial from almost empty to full over the time left until a given end.
 */
#include "restaurant/EmployeeTimer.h"

#include "engine/core/Time.h"
#include "engine/render/CutoffDial.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float firstCutoff = 0.001F;

} // namespace

void EmployeeTimer::Describe(Type<EmployeeTimer>& type) {
    type.Field("mask", &EmployeeTimer::mask);
}

void EmployeeTimer::SetTimer(DateTime end) {
    // The first call spends the flag, so repeated calls leave a running dial alone.
    if (std::exchange(startsAfresh, false)) {
        filling.Stop();
        filling = StartRoutine(SetTimerMask(static_cast<float>((end - NTimeManager::CurrentTime()).TotalSeconds())));
    }
}

Routine EmployeeTimer::SetTimerMask(float duration) {
    // A duration of zero or less skips the loop, and its division, and shows a full dial at once.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        mask->SetAlphaCutoff(Lerp(firstCutoff, 1.0F, elapsed / duration));
        co_await NextFrame();
    }
    mask->SetAlphaCutoff(1);
}

} // namespace Zandoro
