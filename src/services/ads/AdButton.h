#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"
#include "services/ads/PlacementReward.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

/// The HUD's offer of a whole wave for a video. During the tutorial the first one is free, and no video plays.
class AdButton final : public Engine::Component {
public:
    static constexpr std::string_view placement = "waveAd";

    static void Describe(Engine::Type<AdButton>& type);

    bool AdWatched() const { return adWatched.Value(); }
    void SetAdWatched(bool value) { adWatched.SetValue(value); }
    /// Whether the current wave was bought with the video.
    bool ComesFromAd() const { return comesFromAd.Value(); }
    void SetComesFromAd(bool value) { comesFromAd.SetValue(value); }

    /// Shows the button if a quarter of the seats are free; never hides it.
    void ShowIfPossible() const;
    void TapAdButton();
    /// Starts the wave only for a video watched to its end.
    void WatchAd(const PlacementReward& reward, bool completed);

    /// A wave bought with a video has begun.
    Engine::Event<> OnAdComplete;

private:
    void OnCreated() override;
    void OnStarted() override;

    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::Label> btnText;
    PersistentVariable<bool> adWatched;
    PersistentVariable<bool> comesFromAd;
};

} // namespace Zandoro
