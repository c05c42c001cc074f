/*
 * Loads the next scene but holds it back until the open privacy questions are answered.
 * LoadNextScene awaits AskForConsent and AskForAge in turn, so the age gate cannot open while the
 * consent popup is still up.
 */
#include "shell/startup/SceneLoader.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "services/privacy/CCPA.h"
#include "services/privacy/GDPRPopUp.h"
#include "shell/startup/Startup.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBetweenSteps = 1;

} // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("ageGateOn", &SceneLoader::ageGateOn).Field("gdprPopup", &SceneLoader::gdprPopup);
}

Routine SceneLoader::LoadNextScene() {
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = Scenes::Load("NextScene");
    if (!load) {
        co_return;
    }
    // Set before the first wait on the load, or the new scene could replace this one while a
    // question is still open.
    load->allowActivation = false;
    // Comes before the age gate, whose reports start with the region stored here.
    Startup::SettleRegion();
    co_await Seconds(secondsBetweenSteps);
    if (!Startup::HasAnsweredConsent()) {
        co_await AskForConsent();
    }
    if (!Preferences::HasKey(CCPA::ageKey)) {
        co_await AskForAge();
    }
    co_await Startup::WhileBuilding(load);
    co_await NextFrame();
    co_await Seconds(secondsBetweenSteps);
    load->allowActivation = true;
}

Routine SceneLoader::AskForConsent() {
    gdprPopup->SetGDPRStatus(true);
    Startup::ReportConsentShown();
    co_await Until([this] { return !gdprPopup->IsGDPROn(); });
    Startup::ReportConsentClosed();
    co_await Seconds(secondsBetweenSteps);
}

Routine SceneLoader::AskForAge() {
    Startup::ReportAgeGateShown();
    ageGateOn->SetActive(true);
    co_await Startup::WhileShown(ageGateOn);
    Startup::ReportAgeGateClosed();
    co_await NextFrame();
}

} // namespace Zandoro
