#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The smallest panel for trying the ads by hand: a rewarded video of a placement, and an interstitial.
class test final : public Engine::Component {
public:
    static void Describe(Engine::Type<test>& type);

    void onClickRewarded(const std::string& placementName);
    void onClickInstertitial();
};

} // namespace Zandoro
