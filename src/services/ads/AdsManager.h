#pragma once

#include "engine/scene/Component.h"
#include "platform/AdMediation.h"

namespace Zandoro {

/// Stands between the game and the ad mediator: starts it as the player's age allows, silences the game during a
/// video, and turns the mediator's loose events into one outcome for each video.
class AdsManager final : public Engine::Component {
public:
    using Placement = Platform::AdPlacement;
    using Error = std::optional<Platform::AdError>;

    static void Describe(Engine::Type<AdsManager>& type);

    bool adReady() const { return Mediator().IsVideoReady(); }
    bool interstitialReady() const { return Mediator().IsInterstitialReady(); }
    bool offerwallReady() const { return Mediator().IsOfferwallReady(); }

    /// Ends at once when no video is ready, as failed when the mediator has not opened it within ten seconds, and is
    /// ignored while one plays.
    void ShowVideo(std::string placement);
    void LoadInterstitial() const { Mediator().LoadInterstitial(); }
    void ShowInsterstitial() const { Mediator().ShowInterstitial(); }
    void ShowOfferwall() const;
    void GetOfferWallCredits() const { Mediator().RequestOfferwallCredits(); }
    void GiveGemsReward() const;

    Engine::Event<bool> onAdAvaible;
    /// With whether it was completed, and the placement that was asked for.
    Engine::Event<const Placement&, bool, const std::string&, const Error&> onVideoAdHasEnded;
    Engine::Event<bool, const Error&> onInterstitialClosed;
    Engine::Event<> onInterstitialLoaded;
    Engine::Event<> onInterstitialOpened;
    Engine::Event<> onInterstitialClicEvent;
    /// The amount, and whether it was credited.
    Engine::Event<int, bool, const Error&> onOfferwallCreditAvaible;

private:
    static Platform::AdMediation& Mediator() { return Platform::AdMediation::Current(); }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listener.reset(); }
    void OnPause(bool paused) override { Mediator().SetPaused(paused); }

    Engine::Routine AskForCreditsSoon();
    Engine::Routine PollAvailability();
    void OnAvailabilityChanged(bool available) const;

    void OnVideoRewarded(const Placement& placement);
    void OnVideoClosed();
    void OnVideoShowFailed(const Platform::AdError& error);
    Engine::Routine GiveReward(Placement placement);
    Engine::Routine CancelUnlessRewarded();
    Engine::Routine GiveUpUnlessOpened();
    void EndVideo(const Placement& placement, bool completed, const Error& error = {}) const;
    void RestoreVolume();

    Engine::Routine ReportOfferwallClosed();

    /// Owns the handlers on the mediator's events while this is enabled.
    std::optional<Engine::Tracked> listener;
    std::string placementName;
    bool adPlaying = false;
    bool videoclosed = false;
    /// From a video's start until it is rewarded, fails or counts as cancelled.
    bool awaitsOutcome = false;
    Engine::RoutineHandle cancellation;
    /// From the request to the mediator until the video opens, or its outcome comes without it.
    Engine::RoutineHandle opening;
    bool adLastCheckedReady = false;
    /// The master volume, while a video has it turned down.
    std::optional<float> audioVolume;
    int totalCreditRewarded = 0;
};

} // namespace Zandoro
