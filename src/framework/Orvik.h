#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Cameras::Drag {
class CameraDrag;
}

namespace Kestrune::Particles {
class ParticleController;
}

namespace Zandoro {

class AnalyticsServiceManager;
using Kestrune::Cameras::Drag::CameraDrag;
using Kestrune::Particles::ParticleController;

class CheatsManager;
class NTimeManager;
class NotificationManager;
class PopupNavigationController;
class RateMeManager;
class ShareManager;
class ToolAdsManager;
class ToolAudioManager;
class ToolIAPManager;
class TransitionController;

/// The service root: the scene wires the game's managers into it, and everything else reaches them through it. Each
/// accessor is empty when there is no root, or when the root lacks that manager.
///
/// It does not flush the variable store on a pause or a quit, since other components still write in those callbacks:
/// the store listens to `Application::Saving`, which comes after all of them.
class Orvik final : public Engine::Component {
public:
    static void Describe(Engine::Type<Orvik>& type);
    static Engine::Ref<Orvik> Instance();

    static Engine::Ref<NotificationManager> Notifications();
    static Engine::Ref<RateMeManager> RateMe();
    static Engine::Ref<ShareManager> Share();
    static Engine::Ref<Zandoro::CheatsManager> CheatsManager();
    static Engine::Ref<ToolAudioManager> AudioManager();
    static Engine::Ref<ToolAdsManager> Ads();
    static Engine::Ref<PopupNavigationController> PopUp();
    static Engine::Ref<AnalyticsServiceManager> AnalyticsService();
    static Engine::Ref<TransitionController> Transitions();
    static Engine::Ref<Zandoro::ParticleController> ParticleController();
    static Engine::Ref<ToolIAPManager> IAP();
    static Engine::Ref<NTimeManager> TimeManager();
    static Engine::Ref<Zandoro::CameraDrag> CameraDrag();
    /// The drag camera enters itself when it starts.
    static void SetCameraDrag(const Engine::Ref<Zandoro::CameraDrag>& value);

    /// Popups, audio, cheats, ads and purchases, in this order. One that is missing is logged and passed over.
    void InitManagers() const;

private:
    void OnStarted() override { InitManagers(); }

    Engine::Ref<NotificationManager> notificationManager;
    Engine::Ref<RateMeManager> rateMeManager;
    Engine::Ref<ShareManager> share;
    Engine::Ref<Zandoro::CheatsManager> cheatsManager;
    Engine::Ref<ToolAudioManager> audioManager;
    Engine::Ref<ToolAdsManager> adsManager;
    Engine::Ref<PopupNavigationController> popUpManager;
    Engine::Ref<AnalyticsServiceManager> analyticsService;
    Engine::Ref<TransitionController> transitionManager;
    Engine::Ref<Zandoro::ParticleController> particleController;
    Engine::Ref<ToolIAPManager> iapManager;
    Engine::Ref<NTimeManager> timeManager;
    Engine::Ref<Zandoro::CameraDrag> cameraDrag;
};

} // namespace Zandoro
