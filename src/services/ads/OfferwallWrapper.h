#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Stands between the game and the offerwall, where the player can earn cash. It connects once, and what the wall
/// reports as earned goes out as a credit.
class OfferwallWrapper final : public Engine::Component {
public:
    static constexpr std::string_view placementName = "offerwall_unit";
    static constexpr std::string_view balanceKey = "currentEarnedCurrencyBalance";

    static void Describe(Engine::Type<OfferwallWrapper>& type);

    void ShowOfferwall();
    void ShowOfferwallPopUp() {}

    Engine::Event<int> onOfferwallCreditAvaible;

private:
    void OnStarted() override;
    void OnFocus(bool focused) override;
    void OnDestroyed() override;

    /// Set while a video inside the wall has run to its end.
    bool videoCompleted = false;
    int oldLevel = 0;
    bool placementCreated = false;
};

} // namespace Zandoro
