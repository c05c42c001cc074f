#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The player's opt-outs from the engine analytics, and whether they are a minor. The consent gate has flags of its
/// own, in SetPrivacyPreferences.
class CCPA final : public Engine::Component {
public:
    static constexpr std::string_view ageKey = "PlayerAge";
    static constexpr int neverAsked = 99;

    static void Describe(Engine::Type<CCPA>& type);

    static bool isGDPR();
    static bool isCCPA();
    static bool isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }
    static bool isMinor();

    /// Anything but 0 opts out, which also asks the attribution service to forget this device.
    static void GDPROptOut(int value);
    static void CCPAOptOut(int value);
    /// Switches the engine analytics as the two opt-outs say.
    static void ApplySwitches();

private:
    static void SetEngineAnalytics();
};

} // namespace Zandoro
