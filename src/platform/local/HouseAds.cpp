/*
 * Answers each ad request with the house card and raises the mediation events around it. The
 * public calls go through `behaviour.Answer`, and the play methods check the state when that
 * answer runs, not when the request was made. Videos and interstitials share one `card`, so while
 * it is held a further ad of either kind fails.
 */
#include "platform/local/HouseAds.h"

#include "platform/local/HouseCard.h"

namespace Platform {

void HouseAds::Init(const Setup&) {
    initialized = true;
    behaviour.Answer([this] { events.videoAvailabilityChanged.Raise(IsVideoReady()); });
}

void HouseAds::ShowVideo(const std::string& placement) {
    const std::string name = placement.empty() ? std::string(defaultPlacement) : placement;
    behaviour.Answer([this, name] { PlayVideo({.name = name, .rewardName = "HouseReward", .rewardAmount = 1}); });
}

void HouseAds::PlayVideo(const AdPlacement& placement) {
    if (card || !IsVideoReady() || behaviour.Is("fail")) {
        events.videoShowFailed.Raise({"The video could not be shown"});
        return;
    }
    // Raised before ShowCard, because "cancel" closes the card inside that call and the closing
    // events must come second.
    events.videoOpened.Raise();
    ShowCard(true, [this, placement](bool completed) {
        if (completed) {
            events.videoEnded.Raise();
            events.videoRewarded.Raise(placement);
        }
        events.videoClosed.Raise();
    });
}

void HouseAds::LoadInterstitial() {
    behaviour.Answer([this] {
        interstitialLoaded = IsVideoReady();
        if (interstitialLoaded) {
            events.interstitialReady.Raise();
        } else {
            events.interstitialFailed.Raise({"There is no interstitial to load"});
        }
    });
}

void HouseAds::ShowInterstitial() {
    behaviour.Answer([this] { PlayInterstitial(); });
}

void HouseAds::PlayInterstitial() {
    // The order of the tests matters. While a card is up, `interstitialLoaded` is not reached and
    // stays set; otherwise the exchange uses it up, even if "fail" then refuses, and
    // LoadInterstitial has to be called again.
    if (card || !std::exchange(interstitialLoaded, false) || behaviour.Is("fail")) {
        events.interstitialFailed.Raise({"The interstitial could not be shown"});
        return;
    }
    events.interstitialOpened.Raise();
    ShowCard(false, [this](bool) { events.interstitialClosed.Raise(); });
}

void HouseAds::ShowCard(bool rewarded, std::function<void(bool)> closed) {
    card = HouseCard::Show(rewarded, {&behaviour, std::move(closed)});
    // No frame has been counted yet, so `watched` is 0 of 5 seconds and the card reports false: a
    // cancelled video closes without a reward.
    if (behaviour.Is("cancel")) {
        card->Close();
    }
}

} // namespace Platform
