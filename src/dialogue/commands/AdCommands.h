#pragma once

#include "flowchart/Command.h"
#include "flowchart/Data.h"
#include "services/ads/PlacementReward.h"

namespace Zandoro {

enum class AdType { Interstitial, Offerwall, Video };

/// Plays an ad and goes on when it is over, telling the flowchart whether it was watched to the end and what it was
/// worth. With `placementNameAuto` the placement is named after the character who was tapped.
class ShowAd final : public Flow::Command {
public:
    static void Describe(Engine::Type<ShowAd>& type);

private:
    void OnEnter() override;

    std::string AutomaticPlacementName() const;
    void ShowVideo(const std::string& placement);
    void ShowInterstitial();
    void OnVideoEnded(const PlacementReward& reward, bool completed);
    void OnInterstitialClosed(bool completed);

    AdType AdMode = AdType::Video;
    bool placementNameAuto = false;
    Flow::StringData inPlacementName;
    Flow::BooleanData Completed;
    Flow::StringData PlacementNameReturn;
    Flow::StringData RewardNameReturn;
    Flow::IntegerData RewardReturn;
};

/// Tells the flowchart whether an ad of that kind could be shown now.
class AdAvailability final : public Flow::Command {
public:
    static void Describe(Engine::Type<AdAvailability>& type);

private:
    void OnEnter() override;

    AdType AdMode = AdType::Video;
    Flow::BooleanData availability;
    std::string prePlacementName;
};

/// Plays a rewarded video, and keeps in a variable whether it was watched to the end.
class WatchAdCommand final : public Flow::Command {
public:
    static void Describe(Engine::Type<WatchAdCommand>& type);

private:
    void OnEnter() override;

    Flow::BooleanData resultVar;
    std::string adPlacementName;
};

} // namespace Zandoro
