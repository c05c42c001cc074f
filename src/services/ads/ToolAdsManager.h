#pragma once

#include "framework/OrvikToolManager.h"
#include "framework/save/SaveManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlacementReward.h"

namespace Zandoro {

class OfferwallWrapper;
class SurveyWallManager;

/// Where the game asks for ads. It keeps one pending callback for each kind of request, so a second request takes over
/// the first one's outcome, and it reports how every video ended.
class ToolAdsManager final : public OrvikToolManager {
public:
    /// Is told whether the video was watched to its end.
    using VideoCallback = Engine::Callback<const PlacementReward&, bool>;
    /// Books an offerwall credit, adding it to the currency variable unless that is null.
    using Payment = Engine::Callback<VariableBase*, int>;

    static void Describe(Engine::Type<ToolAdsManager>& type);

    void Init() override;

    bool IsAdAvaible() const { return _adsManager && _adsManager->adReady(); }
    /// Calls back once; within this call when no video is ready.
    void ShowVideoAd(VideoCallback ended, std::string placementName);

    bool IsInterstitialAvaible() const { return _adsManager && _adsManager->interstitialReady(); }
    void LoadInterstitial(Engine::Callback<> loaded, Engine::Callback<> shown, Engine::Callback<bool> closed);
    /// An interstitial brings no reward; its end goes to the callback that was given when it was loaded.
    void ShowInterstitial() const;
    void SetInterstitialClickAction(Engine::Callback<> clicked) { _onIntertitialClickCallback = std::move(clicked); }

    void ShowOfferwall() const;
    void CheckOfferwallCredits() const;
    void OnOfferwallCreditReceived(int amount);
    void Paid(VariableBase* currency, int amount);

    void LoadSurvey(Engine::Callback<> loaded, Engine::Callback<> closed);

    Engine::Event<bool> onVideoAdAvaible;
    Engine::Event<const Payment&, int> onOfferwallCreditAvaible;
    Engine::Event<bool> onSurveyAvailable;
    Engine::Event<bool> onHotSurveyAvailable;
    Engine::Event<int> onSurveyRewardReceived;

private:
    void OnDeactivated() override { listener.reset(); }
    void ListenToAds(const Engine::Tracked* owner);
    void ListenToSurveys(const Engine::Tracked* owner);
    void ShowLoader(bool shown) const;
    Engine::Routine SpendWhenSaved(int amount);

    void OnVideoHasFinished(const AdsManager::Placement& placement, bool completed, const std::string& requested,
                            const AdsManager::Error& error);
    void OnInterstitialClosed(bool closed, const AdsManager::Error& error);

    // All four may be left out.
    Engine::Ref<AdsManager> _adsManager;
    Engine::Ref<SurveyWallManager> _surveyManager;
    Engine::Ref<OfferwallWrapper> _offerwallManager;
    /// Covers the game from a video's request until its outcome.
    Engine::Ref<Engine::Object> loaderObject;

    /// Owns the handlers on the providers' events, from `Init` until this is disabled.
    std::optional<Engine::Tracked> listener;
    VideoCallback _videoEndCallback;
    Engine::Callback<> _onIntertitialClickCallback;
    Engine::Callback<> _onInterstitialLoadedCallback;
    Engine::Callback<> _onInterstitialShowedCallback;
    Engine::Callback<bool> _onInterstitialClosedCallback;
    Engine::Callback<> _onSurveyLoadedCallback;
    Engine::Callback<> _onSurveyClosedCallback;
};

} // namespace Zandoro
