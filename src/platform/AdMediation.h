#pragma once

#include "engine/core/Event.h"
#include "platform/Service.h"

#include <map>
#include <string>

namespace Platform {

/// What a placement is called, and what a video there is worth.
struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

struct AdError {
    std::string description;
};

/// Finds and plays rewarded videos and interstitials. A video's reward may come before its close, or up to a second
/// after it.
class AdMediation : public Service<AdMediation> {
public:
    static constexpr std::string_view defaultPlacement = "DefaultRewardedVideo";

    struct Setup {
        std::string appKey;
        std::string userId;
        /// Unset leaves it to the networks.
        std::optional<bool> consent;
        std::map<std::string, std::string> metaData;
        bool clientSideCallbacks = false;
    };

    struct Events {
        Engine::Event<bool> videoAvailabilityChanged;
        Engine::Event<> videoOpened;
        Engine::Event<const AdPlacement&> videoRewarded;
        Engine::Event<> videoEnded;
        Engine::Event<> videoClosed;
        Engine::Event<const AdError&> videoShowFailed;

        Engine::Event<> interstitialReady;
        Engine::Event<> interstitialOpened;
        Engine::Event<> interstitialClicked;
        Engine::Event<> interstitialClosed;
        /// To load or to show.
        Engine::Event<const AdError&> interstitialFailed;

        Engine::Event<int> offerwallCredited;
        Engine::Event<> offerwallClosed;
        /// To show, or to tell the credits.
        Engine::Event<const AdError&> offerwallFailed;
    };

    virtual void Init(const Setup& /*setup*/) {}
    /// Logs what is wrong with the setup.
    virtual void ValidateIntegration() {}
    virtual void SetPaused(bool /*paused*/) {}

    virtual bool IsVideoReady() const { return false; }
    virtual void ShowVideo(const std::string& /*placement*/) {}

    virtual bool IsInterstitialReady() const { return false; }
    virtual void LoadInterstitial() {}
    virtual void ShowInterstitial() {}

    // The mediator's own offerwall, which is not the one that the shop opens.
    virtual bool IsOfferwallReady() const { return false; }
    virtual void ShowOfferwall() {}
    virtual void RequestOfferwallCredits() {}

    Events events;
};

} // namespace Platform
