/*
 * Runs the launch from splash to restaurant in one routine, LoadGame. It starts a held load of the
 * game scene, asks for consent and age where they are still missing, and only then activates the
 * scene. The splash picture fades after that, the scenes are merged and the splash object is
 * destroyed. If the load cannot start, the routine ends before any question is asked.
 */
#include "shell/startup/ZDSplashScreenController.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/privacy/CCPA.h"
#include "shell/startup/Startup.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBeforeLoading = 0.3F;
constexpr float secondsBeforeAgeGate = 1;
constexpr float secondsBeforeMerging = 0.1F;

} // namespace

void ZDSplashScreenController::Describe(Type<ZDSplashScreenController>& type) {
    type.Field("progressBar", &ZDSplashScreenController::progressBar)
        .Field("gameSplashImage", &ZDSplashScreenController::gameSplashImage)
        .Field("GDPR", &ZDSplashScreenController::GDPR)
        .Field("ageGate", &ZDSplashScreenController::ageGate)
        .Field("sceneToLoad", &ZDSplashScreenController::sceneToLoad);
}

void ZDSplashScreenController::OnCreated() {
    for (const Ref<Image>& image : Owner().FindAllInChildren<Image>()) {
        if (image->Sprite()) {
            image->Sprite()->PaintFirst();
        }
    }
}

Routine ZDSplashScreenController::LoadGame() {
    co_await RealSeconds(secondsBeforeLoading);
    const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneToLoad, Scenes::Mode::Additive);
    if (!load) {
        co_return;
    }
    load->allowActivation = false;
    // SettleRegion stands first so that it runs for every player: the age gate's reports need the
    // region outside the EU too.
    if (Startup::SettleRegion() && !Startup::HasAnsweredConsent()) {
        co_await AskForConsent();
    }
    // The default makes a missing key count as never asked, the same as a stored neverAsked.
    if (Preferences::GetInt(CCPA::ageKey, CCPA::neverAsked) == CCPA::neverAsked) {
        co_await AskForAge();
    }
    co_await Startup::Activate(load, progressBar);
    co_await Startup::FadeAway(gameSplashImage);
    co_await RealSeconds(secondsBeforeMerging);
    Startup::MergeSplashIntoGame();
    // The launch is over once a frame shows the restaurant with nothing of the splash left over it.
    co_await EndOfFrame();
    Log::Info("The restaurant is on screen");
    // Destroyed last, because this routine belongs to a component of that object.
    Destroy(Owner());
}

Routine ZDSplashScreenController::AskForConsent() {
    GDPR->SetActive(true);
    Startup::ReportConsentShown();
    co_await Startup::WhileShown(GDPR);
    Startup::ReportConsentClosed();
}

Routine ZDSplashScreenController::AskForAge() {
    Startup::ReportAgeGateShown();
    co_await Seconds(secondsBeforeAgeGate);
    // The gate must be active before the wait, as WhileShown returns at once for a hidden panel.
    ageGate->SetActive(true);
    co_await Startup::WhileShown(ageGate);
    Startup::ReportAgeGateClosed();
}

} // namespace Zandoro
