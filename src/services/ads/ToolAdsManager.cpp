/*
 * Gives the game one entry to videos, interstitials, the offerwall and surveys, each served by a
 * manager that may be absent. Init subscribes to those managers; requests go down to them, and
 * results come back as stored callbacks or events. A video's result also hides the loader and goes
 * to analytics. An offerwall credit goes out with a payment callback, and the wall's copy is spent
 * only after that callback has run and the save is written.
 */
#include "services/ads/ToolAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "platform/Offerwall.h"
#include "services/ads/OfferwallWrapper.h"
#include "services/ads/SurveyWallManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/ZDAnalytics.h"

namespace Zandoro {
namespace {

using namespace Engine;
using namespace AttributionKeys::KeysFile;
using Parameters = ZDAnalytics::Parameters;

Parameters OutcomeOf(bool completed, const AdsManager::Error& error) {
    // An error outranks the completed flag. The status ids are -1 for an error, 1 for completed
    // and 0 for cancelled.
    if (error) {
        return {{"Error", error->description}, {"Status", "Error"}, {"StatusID", "-1"}};
    }
    return {{"Error", "0"}, {"Status", completed ? "Completed" : "Cancelled"}, {"StatusID", completed ? "1" : "0"}};
}

Parameters AtPlacement(std::string_view placement, Parameters outcome) {
    outcome.emplace(outcome.begin(), "PlacementName", placement);
    return outcome;
}

} // namespace

void ToolAdsManager::Describe(Type<ToolAdsManager>& type) {
    type.Field("_adsManager", &ToolAdsManager::_adsManager)
        .Field("_surveyManager", &ToolAdsManager::_surveyManager)
        .Field("_offerwallManager", &ToolAdsManager::_offerwallManager)
        .Field("loaderObject", &ToolAdsManager::loaderObject);
}

void ToolAdsManager::Init() {
    // A new owner replaces the former one, so a second Init does not leave each event handled
    // twice.
    const Tracked* owner = &listener.emplace();
    if (_adsManager) {
        ListenToAds(owner);
    }
    if (_offerwallManager) {
        _offerwallManager->onOfferwallCreditAvaible.Add(owner,
                                                        [this](int amount) { OnOfferwallCreditReceived(amount); });
    }
    if (_surveyManager) {
        ListenToSurveys(owner);
    }
}

void ToolAdsManager::ListenToAds(const Tracked* owner) {
    AdsManager& ads = *_adsManager;
    ads.onAdAvaible.Add(owner, [this](bool available) { onVideoAdAvaible.Raise(available); });
    ads.onVideoAdHasEnded.Add(owner, std::bind_front(&ToolAdsManager::OnVideoHasFinished, this));
    ads.onInterstitialLoaded.Add(owner, [this] { _onInterstitialLoadedCallback.Fire(); });
    ads.onInterstitialOpened.Add(owner, [this] { _onInterstitialShowedCallback.Fire(); });
    ads.onInterstitialClicEvent.Add(owner, [this] { _onIntertitialClickCallback.Fire(); });
    ads.onInterstitialClosed.Add(owner, std::bind_front(&ToolAdsManager::OnInterstitialClosed, this));
}

void ToolAdsManager::ListenToSurveys(const Tracked* owner) {
    SurveyWallManager& surveys = *_surveyManager;
    surveys.onSurveyAvailable.Add(owner, [this](bool available) { onSurveyAvailable.Raise(available); });
    surveys.onHotSurveyAvailable.Add(owner, [this](bool available) { onHotSurveyAvailable.Raise(available); });
    // The wall's opening is what runs the callback that LoadSurvey takes as loaded.
    surveys.onSurveylOpen.Add(owner, [this] { _onSurveyLoadedCallback.Fire(); });
    surveys.onSurveyDismiss.Add(owner, [this] { _onSurveyClosedCallback.Fire(); });
    surveys.onSurveyReward.Add(owner, [this](int amount) { onSurveyRewardReceived.Raise(amount); });
}

void ToolAdsManager::ShowVideoAd(VideoCallback ended, std::string placementName) {
    // The callback is stored and the loader shown before the request, because ShowVideo may end at
    // once. With no video ready, OnVideoHasFinished runs inside that call; a loader shown
    // afterwards would stay up.
    _videoEndCallback = std::move(ended);
    if (_adsManager) {
        SaveManager::SetGlobalVar("LastVideoAdShown", NTimeManager::CurrentTime());
        ShowLoader(true);
        _adsManager->ShowVideo(std::move(placementName));
    }
}

void ToolAdsManager::OnVideoHasFinished(const AdsManager::Placement& placement, bool completed,
                                        const std::string& requested, const AdsManager::Error& error) {
    // If the mediator reports only its default placement, the requested name stands in: a request
    // for "waveAd" is then reported as "waveAd". Both strings outlast the callback below, even if
    // it starts another video.
    const std::string& name = placement.name == Platform::AdMediation::defaultPlacement ? requested : placement.name;
    // The loader goes before the callback runs, since the callback may ask for another video and
    // show it again.
    ShowLoader(false);
    const Parameters outcome = AtPlacement(name, OutcomeOf(completed, error));
    AnalyticsServiceManager::SendEvents("AdPlacement_Video", outcome);
    ZDAnalytics::Attribute(Rewarded_AD_Android, outcome);
    _videoEndCallback.Fire({name, placement.rewardName, static_cast<double>(placement.rewardAmount)}, completed);
    if (completed) {
        ZDAnalytics::SendDirectly("AdWatched", {{"placement", name}});
    }
}

void ToolAdsManager::ShowLoader(bool shown) const {
    if (loaderObject) {
        loaderObject->SetActive(shown);
    }
}

void ToolAdsManager::LoadInterstitial(Callback<> loaded, Callback<> shown, Callback<bool> closed) {
    if (_adsManager) {
        _onInterstitialLoadedCallback = std::move(loaded);
        _onInterstitialShowedCallback = std::move(shown);
        _onInterstitialClosedCallback = std::move(closed);
        // The callbacks are in place before loading starts, so an early answer reaches the new
        // caller and not the last one.
        _adsManager->LoadInterstitial();
    }
}

void ToolAdsManager::ShowInterstitial() const {
    if (_adsManager) {
        _adsManager->ShowInsterstitial();
    }
}

void ToolAdsManager::OnInterstitialClosed(bool closed, const AdsManager::Error& error) {
    // Only a failure is sent to analytics here. The caller hears of both cases: true for an
    // interstitial that was shown and closed, false for one that failed.
    if (error) {
        AnalyticsServiceManager::SendEvents("AdPlacement_Interstitial",
                                            AtPlacement("Intersititial", OutcomeOf(false, error)));
        ZDAnalytics::Attribute(Interstitial_Android, OutcomeOf(false, error));
    }
    _onInterstitialClosedCallback.Fire(closed);
}

void ToolAdsManager::ShowOfferwall() const {
    if (_offerwallManager) {
        _offerwallManager->ShowOfferwall();
    }
}

void ToolAdsManager::CheckOfferwallCredits() const {
    if (_adsManager) {
        _adsManager->GetOfferWallCredits();
    }
}

void ToolAdsManager::OnOfferwallCreditReceived(int amount) {
    // A zero or negative amount is dropped. For the rest, the listener gets Paid as a callback and
    // decides when the credit counts as paid.
    if (amount > 0) {
        onOfferwallCreditAvaible.Raise({this, &ToolAdsManager::Paid}, amount);
    }
}

void ToolAdsManager::Paid(VariableBase* currency, int amount) {
    ZDAnalytics::Attribute(Offerwall_AD_Android, {{"Placement", "Offerwall"}, {"RewardAmount", amount}});
    AnalyticsServiceManager::SendEvents("Ad_Offerwall", {{"RewardAmount", amount}});
    // Without a variable no balance changes here, but the events and the spending go ahead.
    if (currency) {
        currency->SetValue(currency->GetValue<int>() + amount);
    }
    // The reward popup pays just after this call. The wall forgets the credit only once that payment is on the disk,
    // so that a crash in between loses nothing and pays nothing twice.
    StartRoutine(SpendWhenSaved(amount));
}

Routine ToolAdsManager::SpendWhenSaved(int amount) {
    // The frame's wait lets the popup's payment land before Flush, so the new balance is part of
    // what is saved.
    co_await NextFrame();
    SaveManager::Flush();
    // If a credit of 50 cannot be written, the routine stops here and the wall is not told to
    // spend it.
    if (!Preferences::Commit()) {
        Log::Warning("The save could not be written; the offerwall keeps its credit of {}", amount);
        co_return;
    }
    Platform::Offerwall::Current().SpendCurrency(amount);
}

void ToolAdsManager::LoadSurvey(Callback<> loaded, Callback<> closed) {
    if (_surveyManager) {
        _onSurveyLoadedCallback = std::move(loaded);
        _onSurveyClosedCallback = std::move(closed);
        _surveyManager->ShowSurveyWall();
    }
}

} // namespace Zandoro
