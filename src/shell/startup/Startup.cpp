/*
 * Gives the start-up loaders their shared steps: settling the region, sending the privacy reports,
 * and waiting on panels and scene loads. It keeps no state of its own, only what is in Preferences
 * and in the load passed in. SettleRegion has to run before the age gate reports, which read the
 * stored region. WhileBuilding suits a load that is still held, and Activate releases it.
 */
#include "shell/startup/Startup.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/privacy/GDPRPopUp.h"

namespace Zandoro::Startup {

using namespace Engine;

namespace {

constexpr std::string_view regionKey = "UserType";
constexpr int westernmostEuHour = -2;
constexpr int easternmostEuHour = 3;
constexpr float secondsBetweenLooks = 0.3F;
constexpr float builtProgress = 0.9F;
constexpr float fadePerSecond = 3;

std::string Region() {
    return Preferences::GetString(regionKey, "WW");
}

} // namespace

bool SettleRegion() {
    // The cast drops the fraction, so an offset of 3.5 hours counts as 3 and is in the range,
    // while 4 is not.
    const auto hours = static_cast<int>(Clock::Current().UtcOffset().TotalHours());
    const bool isEu = hours >= westernmostEuHour && hours <= easternmostEuHour;
    Preferences::SetString(regionKey, isEu ? "EU" : "WW");
    return isEu;
}

bool HasAnsweredConsent() {
    return Preferences::GetInt(GDPRPopUp::answeredKey) != 0;
}

void ReportConsentShown() {
    ZDAnalytics::SendDirectly("EU_ShowGDPR");
}

void ReportConsentClosed() {
    ZDAnalytics::SendDirectly("EU_CloseGDPR");
}

void ReportAgeGateShown() {
    ZDAnalytics::SendDirectly(Region() + "_ShowAgeGate");
}

void ReportAgeGateClosed() {
    ZDAnalytics::SendDirectly(Region() + "_CloseAgeGate");
}

Routine WhileShown(Ref<Object> panel) {
    // The panel is looked at every 0.3 seconds, so the wait can end that much after it was hidden.
    while (panel->IsActive()) {
        co_await Seconds(secondsBetweenLooks);
    }
}

Routine WhileBuilding(std::shared_ptr<SceneLoad> load) {
    while (load->progress < builtProgress) {
        Log::Info("{}", load->progress);
        co_await NextFrame();
    }
}

Routine Activate(std::shared_ptr<SceneLoad> load, Ref<Image> progressBar) {
    load->allowActivation = true;
    while (!load->isDone) {
        progressBar->SetFillAmount(load->progress);
        co_await NextFrame();
    }
    // The loop stops as soon as the load is done, perhaps before it has drawn a full bar.
    progressBar->SetFillAmount(1);
}

Routine FadeAway(Ref<CanvasGroup> picture) {
    // Counted in fixed steps from the first, so that the long frame in which the game was created takes no bite of it.
    while (picture->Alpha() > 0) {
        // At 3 per second, a fully opaque picture is gone after about a third of a second of fixed
        // steps.
        picture->SetAlpha(picture->Alpha() - fadePerSecond * Time::fixedStep);
        co_await FixedStep();
    }
}

void MergeSplashIntoGame() {
    Scenes::Merge(0, 1);
}

} // namespace Zandoro::Startup
