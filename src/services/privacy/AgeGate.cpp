/*
 * Turns a slider position into an age, stores it and restricts tracking for minors. SetAgeText
 * must run before SetAge, which saves the ageInt that it left behind.
 */
#include "services/privacy/AgeGate.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/Attribution.h"
#include "platform/EngineAnalytics.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/privacy/CCPA.h"

namespace Zandoro {
namespace {

using namespace Engine;

constexpr int youngestReported = 12;
constexpr int oldest = 65;

} // namespace

void AgeGate::Describe(Type<AgeGate>& type) {
    type.Field("ageTxt", &AgeGate::ageTxt)
        .Field("ageSlider", &AgeGate::ageSlider)
        .Field("okButton", &AgeGate::okButton)
        .State("ageInt", &AgeGate::ageInt)
        .Method("SetAgeText", &AgeGate::SetAgeText)
        .Method("SetAge", &AgeGate::SetAge);
}

void AgeGate::OnStarted() {
    ZDAnalytics::SendDirectly("AgeGate_Show");
}

// The slider's value is cut to a whole number: 0 shows "- -" and hides the button, 30 shows "30"
// and 65 shows "65+".
void AgeGate::SetAgeText() {
    ageInt = static_cast<int>(ageSlider->Value());
    ageTxt->SetText(ageInt <= 0 ? "- -" : std::to_string(ageInt) + (ageInt == oldest ? "+" : ""));
    okButton->SetActive(ageInt != 0);
}

void AgeGate::SetAge() const {
    Preferences::SetInt(CCPA::ageKey, ageInt);
    // Analytics gets a clamped age, 8 being sent as 12, while Preferences keeps the exact one. The
    // age must be stored before isMinor, which reads it back.
    ZDAnalytics::SendDirectly("AgeGate_Set", {{"age", std::clamp(ageInt, youngestReported, oldest)}});
    if (CCPA::isMinor()) {
        Platform::Attribution::Current().ForgetDevice();
        Platform::EngineAnalytics::Current().limitUserTracking = true;
    }
}

} // namespace Zandoro
