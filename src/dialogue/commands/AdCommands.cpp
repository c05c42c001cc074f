/*
 * Flowchart commands that play ads or ask whether one is ready. The playing commands start a
 * request in OnEnter and leave the block waiting; the ad's callback later stores the results and
 * calls Continue. Video requests also share a PendingVideo with their callback, which lets the
 * block go on when the callback is destroyed unused. AdAvailability needs no callback and goes on
 * at once.
 */
#include "dialogue/commands/AdCommands.h"

#include "dialogue/OrvikCharacter.h"
#include "dialogue/OrvikFlowchart.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "narrative/NActivityController.h"
#include "narrative/NInteractionControllerBase.h"
#include "narrative/data/NCharacterActivityData.h"
#include "services/ads/ToolAdsManager.h"

#include <memory>

namespace Zandoro {

using namespace Engine;
using Kestrune::NarrativeEngine::NActivityType;
using Kestrune::NarrativeEngine::NCharacterActivityData;
using Kestrune::Storyflow::OrvikFlowchart;

namespace {

/// Goes with a video request. A request that a later one replaces is never answered, so when its callback is dropped
/// unanswered the command goes on as if the video had not been watched.
class PendingVideo {
public:
    explicit PendingVideo(Callback<> dropped) : dropped(std::move(dropped)) {}
    // A copy would carry its own flag and fire on its own destruction, so the object is shared
    // through a pointer instead.
    PendingVideo(const PendingVideo&) = delete;
    PendingVideo& operator=(const PendingVideo&) = delete;
    // Runs once the last holder of the request's callback is gone. Answer must have been called by
    // then if the video was reported, or the command would go on twice.
    ~PendingVideo() {
        if (!answered) {
            dropped.Fire();
        }
    }

    void Answer() { answered = true; }

private:
    Callback<> dropped;
    bool answered = false;
};

// An OrvikFlowchart on the parent object wins over one on the running flowchart's own object. The
// result is empty when neither has one.
Ref<OrvikFlowchart> DialogueOwner(Flow::Flowchart& running) {
    if (const Ref<Object> parent = running.Owner().Parent()) {
        if (const Ref<OrvikFlowchart> above = parent->Get<OrvikFlowchart>()) {
            return above;
        }
    }
    return running.Owner().Get<OrvikFlowchart>();
}

} // namespace

void ShowAd::Describe(Type<ShowAd>& type) {
    type.Base<Flow::Command>()
        .Field("AdMode", &ShowAd::AdMode)
        .Field("placementNameAuto", &ShowAd::placementNameAuto)
        .Field("inPlacementName", &ShowAd::inPlacementName)
        .Field("Completed", &ShowAd::Completed)
        .Field("PlacementNameReturn", &ShowAd::PlacementNameReturn)
        .Field("RewardNameReturn", &ShowAd::RewardNameReturn)
        .Field("RewardReturn", &ShowAd::RewardReturn);
}

// Activity 12 gives "12"; if it is a character activity whose first character is named Ana, it
// gives "12_Ana", and with no characters "12_CharacterUnnamed". Without an owning dialogue
// flowchart the general controller is asked, and without an activity the name is empty.
std::string ShowAd::AutomaticPlacementName() const {
    const Ref<OrvikFlowchart> flowchart = DialogueOwner(GetFlowchart());
    const auto controller = flowchart ? flowchart->OwnerController() : OrvikFlowchart::Controller();
    const auto activity = controller ? controller->ActivityController() : nullptr;
    if (!activity) {
        return "";
    }
    std::string name = std::to_string(activity->Data()->Id());
    if (activity->Data()->Type() == NActivityType::Character) {
        // The test of the type just above is what permits this cast.
        const auto& characters = static_cast<const NCharacterActivityData&>(*activity->Data()).Characters();
        name += characters.empty() ? "_CharacterUnnamed" : "_" + characters.front()->NameText();
    }
    return name;
}

void ShowAd::OnEnter() {
    // Read before the results are cleared, so a variable that serves both as the input and as
    // PlacementNameReturn still supplies its name.
    const std::string placement = placementNameAuto ? AutomaticPlacementName() : inPlacementName.Value();
    // Clearing the results first means that a request dropped without an answer leaves Completed
    // false and the reward 0, not the values of an earlier ad.
    PlacementNameReturn.SetValue("");
    RewardNameReturn.SetValue("");
    RewardReturn.SetValue(0);
    Completed.SetValue(false);
    switch (AdMode) {
    case AdType::Video:
        ShowVideo(placement);
        break;
    case AdType::Offerwall:
        // Nothing is shown for this kind: the flowchart goes on at once with the cleared results.
        Continue();
        break;
    case AdType::Interstitial:
        ShowInterstitial();
        break;
    }
}

void ShowAd::ShowVideo(const std::string& placement) {
    // The local references end with this method. From then on the object lives only as long as a
    // copy of the callback is held elsewhere, which is what makes its destructor a sign of a
    // dropped request.
    auto pending = std::make_shared<PendingVideo>(Continuation());
    const ToolAdsManager::VideoCallback ended{this, [this, pending](const PlacementReward& reward, bool completed) {
                                                  // Marked first, because OnVideoEnded calls Continue
                                                  // itself and the destructor must then stay quiet.
                                                  pending->Answer();
                                                  OnVideoEnded(reward, completed);
                                              }};
    Orvik::Ads()->ShowVideoAd(ended, placement);
}

void ShowAd::OnVideoEnded(const PlacementReward& reward, bool completed) {
    Completed.SetValue(completed);
    if (!reward.PlacementName.empty()) {
        PlacementNameReturn.SetValue(reward.PlacementName);
    }
    RewardNameReturn.SetValue(reward.Type);
    // The amount is stored as a whole number; a fraction would be cut off, so 2.7 would become 2.
    RewardReturn.SetValue(static_cast<int>(reward.Amount));
    Log::Info("Video Reward Placement: {} Reward: {} Amount: {}", reward.PlacementName, reward.Type, reward.Amount);
    Continue();
}

// Loading alone would leave the dialogue waiting for a close that never comes, so the ad is shown as soon as it is in.
void ShowAd::ShowInterstitial() {
    const Ref<ToolAdsManager> ads = Orvik::Ads();
    ads->LoadInterstitial({this, [] { Orvik::Ads()->ShowInterstitial(); }}, {}, {this, &ShowAd::OnInterstitialClosed});
}

void ShowAd::OnInterstitialClosed(bool completed) {
    Completed.SetValue(completed);
    Log::Info("Interstitial completed: {}", completed);
    Continue();
}

void AdAvailability::Describe(Type<AdAvailability>& type) {
    type.Base<Flow::Command>()
        .Field("AdMode", &AdAvailability::AdMode)
        .Field("availability", &AdAvailability::availability)
        .Field("prePlacementName", &AdAvailability::prePlacementName);
}

// The offerwall is reported as unavailable in every case, in keeping with ShowAd, which shows
// nothing for it.
void AdAvailability::OnEnter() {
    const Ref<ToolAdsManager> ads = Orvik::Ads();
    switch (AdMode) {
    case AdType::Video:
        availability.SetValue(ads->IsAdAvaible());
        break;
    case AdType::Offerwall:
        availability.SetValue(false);
        break;
    case AdType::Interstitial:
        availability.SetValue(ads->IsInterstitialAvaible());
        break;
    }
    Continue();
}

void WatchAdCommand::Describe(Type<WatchAdCommand>& type) {
    type.Base<Flow::Command>()
        .Field("resultVar", &WatchAdCommand::resultVar)
        .Field("adPlacementName", &WatchAdCommand::adPlacementName);
}

// Uses the same guard as ShowAd::ShowVideo, with the placement name exactly as set on the command.
// Only the completion flag is kept; the reward is ignored.
void WatchAdCommand::OnEnter() {
    auto pending = std::make_shared<PendingVideo>(Continuation());
    const ToolAdsManager::VideoCallback ended{this, [this, pending](const PlacementReward& /*reward*/, bool completed) {
                                                  pending->Answer();
                                                  resultVar.SetValue(completed);
                                                  Continue();
                                              }};
    Orvik::Ads()->ShowVideoAd(ended, adPlacementName);
}

} // namespace Zandoro
