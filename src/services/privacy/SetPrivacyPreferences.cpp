/*
 * Stores a refusal flag for each of two privacy laws, 1 for refused and 0 for allowed, and tells
 * whether either is set. The setters touch only their own flag, so consent under one law leaves a
 * refusal under the other standing.
 */
#include "services/privacy/SetPrivacyPreferences.h"

#include "engine/core/Preferences.h"
#include "engine/core/Type.h"

namespace Zandoro {
namespace {

using namespace Engine;

constexpr std::string_view regionalKey = "GDPR_NonConsent";
constexpr std::string_view privacyLawKey = "CCPA_NonConsent";

} // namespace

void SetPrivacyPreferences::Describe(Type<SetPrivacyPreferences>& type) {
    type.Method("EnableGDPRTracking", &EnableGDPRTracking)
        .Method("DisableGDPRTracking", &DisableGDPRTracking)
        .Method("EnableCCPATracking", &EnableCCPATracking)
        .Method("DisableCCPATracking", &DisableCCPATracking);
}

bool SetPrivacyPreferences::HasRefused() {
    // The flags are written as 0 or 1 here, so a sum above zero means at least one refusal.
    return Preferences::GetInt(regionalKey) + Preferences::GetInt(privacyLawKey) > 0;
}

void SetPrivacyPreferences::EnableGDPRTracking() {
    Preferences::SetInt(regionalKey, 0);
}

void SetPrivacyPreferences::DisableGDPRTracking() {
    Preferences::SetInt(regionalKey, 1);
}

void SetPrivacyPreferences::EnableCCPATracking() {
    Preferences::SetInt(privacyLawKey, 0);
}

void SetPrivacyPreferences::DisableCCPATracking() {
    Preferences::SetInt(privacyLawKey, 1);
}

} // namespace Zandoro
