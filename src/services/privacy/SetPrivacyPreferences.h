#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Lets buttons give or refuse the consent that the analytics gate asks for.
class SetPrivacyPreferences final : public Engine::Component {
public:
    static void Describe(Engine::Type<SetPrivacyPreferences>& type);

    /// Under either law.
    static bool HasRefused();

    static void EnableGDPRTracking();
    static void DisableGDPRTracking();
    static void EnableCCPATracking();
    static void DisableCCPATracking();
};

} // namespace Zandoro
