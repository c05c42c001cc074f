/*
 * Decides when to ask the player for a rating, shows the dialog and keeps the answers in the
 * preferences. A start, a resume and AskForReview go through Decide, which weighs the hours
 * passed, the launches and the rated version; AskForNextReview has its own checks, and
 * AskForReviewNow has none. All of them end in ShowDialog, whose buttons write the keys that later
 * decisions read. OnCreated counts the launch before OnStarted leads to a question, so the current
 * start is included.
 */
#include "services/RateMeManager.h"

#include "engine/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Orvik.h"
#include "platform/Device.h"
#include "services/KeysFile.h"
#include "services/rate/RateMeUI.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {
namespace {

using namespace Engine;

constexpr std::string_view timeFormat = "yyyy-MM-dd HH:mm:ss";

// Cuts the version at its second dot, so 1.12.3 gives 1.12. With fewer than two dots the position
// is npos and substr keeps the whole text: 2.1 stays 2.1.
std::string MajorMinor(std::string_view version) {
    const std::size_t first = version.find('.');
    const std::size_t second = first == std::string_view::npos ? first : version.find('.', first + 1);
    return std::string(version.substr(0, second));
}

} // namespace

void RateMeManager::Settings::Describe(Type<Settings>& type) {
    type.Field("showFirstPromptAfterHours", &Settings::showFirstPromptAfterHours)
        .Field("successivePromptAfterHours", &Settings::successivePromptAfterHours)
        .Field("successivePromptAfterLaunches", &Settings::successivePromptAfterLaunches);
}

void RateMeManager::Describe(Type<RateMeManager>& type) {
    type.Field("settings", &RateMeManager::settings)
        .Field("hasCustomProjectBehaviour", &RateMeManager::hasCustomProjectBehaviour)
        .Field("rateMePopupName", &RateMeManager::rateMePopupName)
        .Method("AskForReview", &RateMeManager::AskForReview)
        .Method("AskForReviewNow", &RateMeManager::AskForReviewNow)
        .Method("OnRemindMeLaterButtonPress", &RateMeManager::OnRemindMeLaterButtonPress)
        .Method("OnRateItButtonPress", &RateMeManager::OnRateItButtonPress)
        .Method("DontShowAgainButtonPress", &RateMeManager::DontShowAgainButtonPress);
}

bool RateMeManager::MajorMinorDiffers(std::string_view rated, std::string_view current) {
    // The parts are compared as text, so 1.4.0 and 1.4.7 agree, while 2 and 2.0 differ.
    return MajorMinor(rated) != MajorMinor(current);
}

void RateMeManager::OnCreated() {
    rateMeUI = Scenes::Find<RateMeUI>(Include::Inactive);
    if (!rateMeUI) {
        Log::Error("There's no RateMeUI popup in the main canvas.");
    } else {
        canvasGroup = rateMeUI->Owner().Get<CanvasGroup>();
    }
    // The default of -1 means that no waiting time has been stored yet. The state then outlasts
    // restarts: the key stays 1 until Decide agrees to ask and sets it to 0.
    const bool first = Preferences::GetInt(showAfterKey, -1) == -1 || Preferences::GetInt(firstLaunchKey) == 1;
    Preferences::SetInt(firstLaunchKey, first ? 1 : 0);
    // The sum is made in 64 bits and then saturated, so a count at the top of the int range stays
    // there instead of overflowing.
    Preferences::SetInt(usageKey, Numbers::Saturate(std::int64_t{Preferences::GetInt(usageKey)} + 1));
    Preferences::Commit();
}

void RateMeManager::OnStarted() {
    StartRoutine(AskAtEndOfFrame());
}

Routine RateMeManager::AskAtEndOfFrame() {
    co_await EndOfFrame();
    // Read after the wait, so a value set during the first frame still counts.
    if (!hasCustomProjectBehaviour) {
        AskForReview();
    }
}

void RateMeManager::OnPause(bool paused) {
    // CanAskForReview comes last because it is more than a query: a yes resets the launch count
    // and the clock, so it must only be asked when the dialog may follow.
    if (!paused && !hasCustomProjectBehaviour && CanAskForReview()) {
        ShowDialog();
    }
}

bool RateMeManager::IsFirstTimeLaunch() {
    return Preferences::GetInt(firstLaunchKey) == 1;
}

int RateMeManager::GetAppUsageCount() {
    return Preferences::GetInt(usageKey);
}

void RateMeManager::AskForReview() {
    if (CanAskForReview()) {
        ShowDialog();
    }
}

void RateMeManager::AskForNextReview() {
    // Does not call Decide, so the launch count and the clock of the ordinary prompt stay as they
    // are. Repeats are spaced by lastAskedKey, which ShowDialog writes.
    if (Preferences::GetInt(dontShowKey) != 1 && !RatedThisVersion() && !AskedLately() && !TooSoonForTheFirst()) {
        ShowDialog();
    }
}

bool RateMeManager::RatedThisVersion() {
    const std::string rated = Preferences::GetString(ratedVersionKey);
    // An empty entry counts as not rated. A stored 1.4.0 still covers 1.4.7, but not 1.5.0.
    return !rated.empty() && !MajorMinorDiffers(rated, Application::Version());
}

bool RateMeManager::AskedLately() const {
    // The moments after a reward come often; a player who said "Later" meant hours, not the next wave.
    const std::optional<DateTime> asked = DateTime::Parse(Preferences::GetString(lastAskedKey));
    // A time that is missing or does not parse counts as not asked. With a wait of 24 hours, an
    // hour after the last dialog is still lately and a day after it is not.
    return asked && (Clock::Current().UtcNow() - *asked).TotalHours() < settings.successivePromptAfterHours;
}

bool RateMeManager::TooSoonForTheFirst() const {
    // The moments after a reward come from the first wave on, long before a new player has seen the first star or much
    // else to rate: the first prompt, whatever asks for it, waits out the hours that the prompt of a start waits.
    if (!IsFirstTimeLaunch()) {
        return false;
    }
    // During the first-launch state this key holds the moment when Decide first stored a waiting
    // time, not that of a dialog. Until it is there, the answer is too soon.
    const std::optional<DateTime> started = DateTime::Parse(Preferences::GetString(lastShownKey));
    return !started || (Clock::Current().UtcNow() - *started).TotalHours() < settings.showFirstPromptAfterHours;
}

void RateMeManager::AskForReviewNow() {
    ShowDialog();
}

bool RateMeManager::CanAskForReview() const {
    const bool ask = Decide();
    // Decide can write preferences on a no as well, for instance when it starts the clock, so the
    // commit follows either answer.
    Preferences::Commit();
    return ask;
}

bool RateMeManager::Decide() const {
    // A new major or minor version that the player rated may be asked about again, once.
    const std::string rated = Preferences::GetString(ratedVersionKey);
    const std::string current(Application::Version());
    if (!rated.empty() && MajorMinorDiffers(rated, current)) {
        // Storing the current version ends the difference, so the block is lifted once per update:
        // going from a rated 1.4 to 1.5 clears it, and a refusal given in 1.5 then holds.
        Preferences::SetInt(dontShowKey, 0);
        Preferences::SetString(ratedVersionKey, current);
    }
    if (Preferences::GetInt(dontShowKey) == 1) {
        return false;
    }
    const DateTime now = Clock::Current().UtcNow();
    int hours = Preferences::GetInt(showAfterKey, -1);
    // The first decision stores the waiting time and starts the clock at the present moment. With
    // a wait above 0 it therefore answers no, and the hours run from here.
    if (hours == -1) {
        hours = settings.showFirstPromptAfterHours;
        Preferences::SetInt(showAfterKey, hours);
        Preferences::SetString(lastShownKey, now.ToString(timeFormat));
    }
    const std::optional<DateTime> last = DateTime::Parse(Preferences::GetString(lastShownKey));
    if (!last) {
        return false;
    }
    // The cast drops the fraction, so 23.9 hours count as 23 and fail a wait of 24. In the
    // first-launch state the hours are enough; later the launches must also exceed their setting,
    // so 5 asks for a sixth start.
    const int elapsed = static_cast<int>((now - *last).TotalHours());
    if (elapsed >= hours && (IsFirstTimeLaunch() || GetAppUsageCount() > settings.successivePromptAfterLaunches)) {
        // A yes opens the next period at once, before any dialog shows. The waiting time itself
        // stays until the Later button replaces it.
        Preferences::SetInt(firstLaunchKey, 0);
        Preferences::SetInt(usageKey, 0);
        Preferences::SetString(lastShownKey, now.ToString(timeFormat));
        return true;
    }
    return false;
}

void RateMeManager::Interactive(bool on) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(on);
    }
}

void RateMeManager::ShowDialog() {
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    const Ref<RateMeUI> popup = popups ? popups->GetPopup<RateMeUI>(rateMePopupName) : nullptr;
    // Without the popup nothing is shown, and lastAskedKey keeps its old time.
    if (!popup) {
        return;
    }
    rateMeUI = popup;
    canvasGroup = popup->Owner().Get<CanvasGroup>();
    // The handlers are added for the first dialog only; adding them each time would make one tap
    // run them several times.
    if (!std::exchange(buttonsBound, true)) {
        popup->RemindMeLaterButton()->onClick.Add(this, &RateMeManager::OnRemindMeLaterButtonPress);
        popup->RateItButton()->onClick.Add(this, &RateMeManager::OnRateItButtonPress);
        popup->DontShowAgainButton()->onClick.Add(this, &RateMeManager::DontShowAgainButtonPress);
    }
    Interactive(false);
    Preferences::SetString(lastAskedKey, Clock::Current().UtcNow().ToString(timeFormat));
    // Accepting or closing this way stores no answer, so the next prompt follows the waiting time
    // already set.
    const auto close = [this] {
        Interactive(true);
        Orvik::PopUp()->PopNavigationItem();
    };
    popup->SetOnAccept({this, close});
    popup->SetonClose({this, close});
    popups->PushNavigationItem(popup);
}

void RateMeManager::OnRemindMeLaterButtonPress() {
    // Changes only the length of the wait; its clock is started in Decide.
    Preferences::SetInt(showAfterKey, settings.successivePromptAfterHours);
    Interactive(true);
    Orvik::PopUp()->PopNavigationItem();
}

void RateMeManager::OnRateItButtonPress() {
    // This entry makes RatedThisVersion true and lets Decide notice a later major or minor
    // version.
    Preferences::SetString(ratedVersionKey, std::string(Application::Version()));
    Interactive(true);
    Orvik::PopUp()->PopNavigationItem();
    Platform::Device::Current().OpenAddress("market://details?id=" +
                                            Kestrune::ZovodUzevodivo::KeysFile::ApplicationIdentifier.Value());
}

void RateMeManager::DontShowAgainButtonPress() {
    // Stops both Decide and AskForNextReview. Decide clears it again only if a rated version is
    // stored and the current one differs from it.
    Preferences::SetInt(dontShowKey, 1);
    if (rateMeUI) {
        Interactive(true);
        Orvik::PopUp()->PopNavigationItem();
    }
}

} // namespace Zandoro
