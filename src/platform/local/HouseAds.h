#pragma once

#include "engine/core/Ref.h"
#include "platform/AdMediation.h"
#include "platform/local/Behaviour.h"

namespace Platform {

class HouseCard;

/// Plays the house card for every ad. It can be told to be `unavailable`, to `fail`, to `cancel` as if the player had
/// closed the card, or to stay `silent`.
class HouseAds final : public AdMediation {
public:
    void Init(const Setup& setup) override;
    bool IsVideoReady() const override { return initialized && !behaviour.Is("unavailable"); }
    void ShowVideo(const std::string& placement) override;
    bool IsInterstitialReady() const override { return interstitialLoaded; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

private:
    void PlayVideo(const AdPlacement& placement);
    void PlayInterstitial();
    void ShowCard(bool rewarded, std::function<void(bool)> closed);

    Behaviour behaviour{"ads", {"unavailable", "fail", "cancel", "silent"}};
    Engine::Ref<HouseCard> card;
    bool initialized = false;
    bool interstitialLoaded = false;
};

} // namespace Platform
