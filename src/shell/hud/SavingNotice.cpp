/*
 * Polls once a second whether preferences fail to save, and reports both the failure and the
 * recovery through the banner. The field failedFor measures the current unbroken run of failing
 * looks, and told remembers that the player has heard of a failure but not yet of its end.
 */
#include "shell/hud/SavingNotice.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "shell/hud/PopupInfoController.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// How often the notice looks; a minute is not counted to the frame.
constexpr float lookSeconds = 1;

} // namespace

void SavingNotice::Describe(Type<SavingNotice>& type) {
    type.Field("banner", &SavingNotice::banner)
        .Field("failingSeconds", &SavingNotice::failingSeconds)
        .Field("shownSeconds", &SavingNotice::shownSeconds)
        .Field("failingKey", &SavingNotice::failingKey, Localization::textKey)
        .Field("savingAgainKey", &SavingNotice::savingAgainKey, Localization::textKey)
        .State("failedFor", &SavingNotice::failedFor)
        .State("told", &SavingNotice::told);
}

void SavingNotice::OnActivated() {
    StartRoutine(Watch());
}

Routine SavingNotice::Watch() {
    while (true) {
        // Time away does not count: the game plays only in frames.
        co_await RealSeconds(lookSeconds);
        if (!Preferences::IsFailing()) {
            failedFor = 0;
            // With told false nothing is said. With told true, a free banner shows the message and
            // told becomes false; a busy one leaves it true, so the next look tries again.
            told = told && !Tell(savingAgainKey);
        } else if ((failedFor += lookSeconds) >= failingSeconds && !told) {
            told = Tell(failingKey);
        }
    }
}

bool SavingNotice::Tell(const std::string& key) {
    // ShowPopup would drop the message silently, and the wait started after it could then close
    // someone else's.
    if (banner->IsShown()) {
        return false;
    }
    banner->ShowPopup(key);
    banner->StartRoutine(banner->WaitToClose(shownSeconds));
    return true;
}

} // namespace Zandoro
