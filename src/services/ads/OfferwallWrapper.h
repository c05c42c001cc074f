#pragma once

#include "engine/scene/Component.h"
#include "platform/Offerwall.h"

namespace Zandoro {

/// Stands between the game and the offerwall, where the player can earn cash.
class OfferwallWrapper final : public Engine::Component {
public:
    void ShowOfferwall() const { Platform::Offerwall::Current().Show("offerwall_unit"); }

    Engine::Event<int> onOfferwallCreditAvaible;
};

} // namespace Zandoro
