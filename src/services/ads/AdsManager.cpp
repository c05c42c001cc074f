/*
 * Takes a rewarded video from request to outcome and passes interstitial and offerwall events on
 * to the game. ShowVideo mutes the sound, starts a timer and calls the mediator; the handlers
 * added in OnActivated then move the shared flags on. Reward and close may come in either order,
 * so awaitsOutcome marks a video that is still undecided, and videoclosed makes GiveReward wait
 * for the close. Reward, cancellation, failure and a request with no video ready all leave through
 * EndVideo.
 */
#include "services/ads/AdsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "platform/Attribution.h"
#include "services/KeysFile.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/privacy/CCPA.h"

namespace Zandoro {
namespace {

using namespace Engine;
using Platform::AdError, Platform::AdMediation;

constexpr float firstCheckSeconds = 1;
constexpr float pollSeconds = 5;
constexpr float rewardDelaySeconds = 0.25F;
/// How long after a video's close its reward may still come.
constexpr float lateRewardSeconds = 1;
/// How long a mediator may take to open a video before the request counts as failed, so that the loader, which covers
/// the game until the outcome, is never left up by a request that no one answers. Game time, so that an absence does
/// not count.
constexpr float openingSeconds = 10;

AdMediation::Setup SetupForPlayer() {
    AdMediation::Setup setup{.appKey = Kestrune::ZovodUzevodivo::KeysFile::Mediation_AndroidNormal.Value(),
                             .metaData = {{"cache_flag", "IMAGE"}},
                             .clientSideCallbacks = true};
    // The user id is derived only past this check. A minor's setup goes out without one, with
    // consent refused and the child flags added beside cache_flag.
    if (!CCPA::isMinor()) {
        setup.userId = AnalyticsServiceManager::DeriveUserId();
        return setup;
    }
    setup.consent = false;
    for (const char* flag : {"is_child_directed", "do_not_sell", "age_restricted_user", "child_protection",
                             "child_directed_treatment", "under_age_of_consent"}) {
        setup.metaData[flag] = "true";
    }
    return setup;
}

void ReportRevenue(const AdsManager::Placement& placement) {
    const AccountKey& token = AttributionKeys::KeysFile::Ad_Revenue_Android;
    Platform::Attribution::Current().Track(
        {.name = std::string(token.Name()),
         .token = token.Value(),
         .revenue = {{static_cast<double>(placement.rewardAmount), placement.rewardName}}});
    AnalyticsServiceManager::SendEvents("AdRevenue", {{"Micros", placement.rewardAmount}});
}

} // namespace

void AdsManager::Describe(Type<AdsManager>& type) {
    type.State("adReady", &AdsManager::adReady)
        .State("adPlaying", &AdsManager::adPlaying)
        .State("totalCreditRewarded", &AdsManager::totalCreditRewarded);
}

void AdsManager::OnCreated() {
    Preferences::SetString("ADID", "");
    Mediator().Init(SetupForPlayer());
    StartRoutine(AskForCreditsSoon());
    StartRoutine(PollAvailability());
    Mediator().ValidateIntegration();
}

void AdsManager::OnActivated() {
    // A fresh owner at each activation replaces the last one, so activating again does not double
    // the handlers.
    const Tracked* owner = &listener.emplace();
    AdMediation::Events& events = Mediator().events;
    events.videoAvailabilityChanged.Add(owner, [this](bool available) { OnAvailabilityChanged(available); });
    events.videoOpened.Add(owner, [this] {
        opening.Stop();
        Log::Info("Rewarded video opened");
    });
    events.videoRewarded.Add(owner, [this](const Placement& placement) { OnVideoRewarded(placement); });
    events.videoEnded.Add(owner, [this] { adPlaying = false; });
    events.videoClosed.Add(owner, [this] { OnVideoClosed(); });
    events.videoShowFailed.Add(owner, [this](const AdError& error) { OnVideoShowFailed(error); });

    events.interstitialReady.Add(owner, [this] { onInterstitialLoaded.Raise(); });
    events.interstitialOpened.Add(owner, [this] { onInterstitialOpened.Raise(); });
    events.interstitialClicked.Add(owner, [this] { onInterstitialClicEvent.Raise(); });
    events.interstitialClosed.Add(owner, [this] { onInterstitialClosed.Raise(true, {}); });
    events.interstitialFailed.Add(owner, [this](const AdError& error) { onInterstitialClosed.Raise(false, error); });

    events.offerwallCredited.Add(owner, [this](int credits) {
        // Each report replaces the stored count; nothing is added up.
        totalCreditRewarded = credits;
        onOfferwallCreditAvaible.Raise(credits, true, {});
    });
    events.offerwallClosed.Add(owner, [this] { StartRoutine(ReportOfferwallClosed()); });
    events.offerwallFailed.Add(owner,
                               [this](const AdError& error) { onOfferwallCreditAvaible.Raise(0, false, error); });
}

Routine AdsManager::AskForCreditsSoon() {
    co_await RealSeconds(firstCheckSeconds);
    GetOfferWallCredits();
}

Routine AdsManager::PollAvailability() {
    co_await Seconds(firstCheckSeconds);
    Mediator().ValidateIntegration();
    for (;;) {
        // The first look comes after 1 + 5 = 6 seconds of game time, then one every 5. Only a
        // change from not ready to ready is announced from here.
        co_await Seconds(pollSeconds);
        const bool wasReady = std::exchange(adLastCheckedReady, adReady());
        if (adLastCheckedReady && !wasReady) {
            OnAvailabilityChanged(true);
        }
    }
}

void AdsManager::OnAvailabilityChanged(bool available) const {
    Log::Info("Rewarded video available: {}", available);
    onAdAvaible.Raise(available);
}

void AdsManager::ShowVideo(std::string placement) {
    placementName = std::move(placement);
    if (!adReady()) {
        EndVideo({}, false);
    } else if (!adPlaying) {
        // A cancellation still pending from the last video would otherwise end this one. If that
        // video closed unrewarded half a second ago, its routine would clear awaitsOutcome half a
        // second from now.
        cancellation.Stop();
        adPlaying = awaitsOutcome = true;
        videoclosed = false;
        // A volume already saved is kept. After videoEnded a new video may start before the last
        // one's close has restored the sound; the master volume is then 0, and saving that would
        // leave the game mute.
        audioVolume = audioVolume.value_or(Audio::MasterVolume());
        Audio::SetMasterVolume(0);
        opening = StartRoutine(GiveUpUnlessOpened());
        // Flags, volume and timer are set by now, so an event raised from inside this call finds
        // them in place.
        Mediator().ShowVideo(placementName);
    }
}

Routine AdsManager::GiveUpUnlessOpened() {
    co_await Seconds(openingSeconds);
    Log::Warning("The rewarded video did not open within {} s", openingSeconds);
    OnVideoShowFailed({"The video did not open in time"});
}

void AdsManager::OnVideoRewarded(const Placement& placement) {
    opening.Stop();
    // Only the first outcome counts: a repeated reward, or one that comes after a failure or a
    // cancellation, finds the flag down and is ignored.
    if (std::exchange(awaitsOutcome, false)) {
        cancellation.Stop();
        // Forgetting the last check lets the next poll announce a video that is ready, even if no
        // poll saw the gap between the two.
        adPlaying = adLastCheckedReady = false;
        StartRoutine(GiveReward(placement));
    }
}

// The placement is taken by value because the routine outlives the event; a reference could dangle
// after the first wait.
Routine AdsManager::GiveReward(Placement placement) {
    // If the reward came first, this waits for the close. If the close came first, it passes at
    // once: with a reward 0.6 s after the close, the outcome follows at about 0.85 s.
    co_await Until([this] { return videoclosed; });
    co_await Seconds(rewardDelaySeconds);
    EndVideo(placement, true);
    ReportRevenue(placement);
}

void AdsManager::OnVideoClosed() {
    opening.Stop();
    adPlaying = false;
    videoclosed = true;
    RestoreVolume();
    // A video already rewarded needs no cancellation, and a second close does not restart the
    // wait.
    if (awaitsOutcome && !cancellation.IsRunning()) {
        cancellation = StartRoutine(CancelUnlessRewarded());
    }
}

Routine AdsManager::CancelUnlessRewarded() {
    co_await RealSeconds(lateRewardSeconds);
    awaitsOutcome = false;
    // No error is given, which is how listeners tell a cancelled video from a failed one.
    EndVideo({.name = placementName}, false);
}

// The volume comes back first, since the requester's callback may start the next video.
void AdsManager::OnVideoShowFailed(const AdError& error) {
    opening.Stop();
    adPlaying = awaitsOutcome = false;
    RestoreVolume();
    EndVideo({}, false, error);
}

void AdsManager::EndVideo(const Placement& placement, bool completed, const Error& error) const {
    // A copy, since a handler may ask for the next video.
    const std::string requested = placementName;
    onVideoAdHasEnded.Raise(placement, completed, requested, error);
}

void AdsManager::RestoreVolume() {
    // The exchange empties the saved volume, so a second call changes nothing and cannot undo a
    // volume set since.
    if (const std::optional<float> volume = std::exchange(audioVolume, std::nullopt)) {
        Audio::SetMasterVolume(*volume);
    }
}

void AdsManager::ShowOfferwall() const {
    if (offerwallReady()) {
        Mediator().ShowOfferwall();
    } else {
        onOfferwallCreditAvaible.Raise(0, false, {});
    }
}

Routine AdsManager::ReportOfferwallClosed() {
    // A credit reported in the same frame as the close goes out before this zero.
    co_await EndOfFrame();
    onOfferwallCreditAvaible.Raise(0, false, {});
}

void AdsManager::GiveGemsReward() const {
    Log::Info("GiveGemsReward");
}

} // namespace Zandoro
