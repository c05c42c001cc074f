/*
 * Keeps two opt-out flags in Preferences and derives the engine analytics switches from them. Both
 * setters store first and then call SetEngineAnalytics, which reads the flags back.
 */
#include "services/privacy/CCPA.h"

#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "platform/Attribution.h"
#include "platform/EngineAnalytics.h"

namespace Zandoro {
namespace {

using namespace Engine;

constexpr std::string_view regionalKey = "GDPROut";
constexpr std::string_view privacyLawKey = "CCPAOut";
constexpr int ageOfConsent = 16;

} // namespace

void CCPA::Describe(Type<CCPA>& type) {
    type.Method("GDPROptOut", &CCPA::GDPROptOut).Method("CCPAOptOut", &CCPA::CCPAOptOut);
}

bool CCPA::isGDPR() {
    return Preferences::GetInt(regionalKey) != 0;
}

bool CCPA::isCCPA() {
    return Preferences::GetInt(privacyLawKey) != 0;
}

// A player who was never asked reads as 99 and so is no minor; 15 is one, 16 is not.
bool CCPA::isMinor() {
    return Preferences::GetInt(ageKey, neverAsked) < ageOfConsent;
}

void CCPA::GDPROptOut(int value) {
    Preferences::SetInt(regionalKey, value);
    SetEngineAnalytics();
}

void CCPA::CCPAOptOut(int value) {
    Preferences::SetInt(privacyLawKey, value);
    SetEngineAnalytics();
}

void CCPA::ApplySwitches() {
    Platform::EngineAnalytics& analytics = Platform::EngineAnalytics::Current();
    analytics.enabled = analytics.deviceStatsEnabled = analytics.performanceReporting = !isGDPRorCCPAOut();
}

// Either flag is enough: after GDPROptOut(1), CCPAOptOut(0) leaves analytics off and asks again to
// forget the device.
void CCPA::SetEngineAnalytics() {
    ApplySwitches();
    if (isGDPRorCCPAOut()) {
        Platform::Attribution::Current().ForgetDevice();
    }
}

} // namespace Zandoro
