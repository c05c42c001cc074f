/*
 * Gives the game one place from which to reach its managers. The static getters find the Orvik in
 * the scene and return one of its references, or an empty one when there is no Orvik, so callers
 * have to test what they get. Content fills the references through Describe, InitManagers starts
 * some of the managers in a fixed order, and SetCameraDrag replaces the camera's reference during
 * play.
 */
#include "framework/Orvik.h"

#include "devtools/CheatsManager.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "framework/NTimeManager.h"
#include "services/NotificationManager.h"
#include "services/RateMeManager.h"
#include "services/ShareManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/store/ToolIAPManager.h"
#include "shell/TransitionController.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/camera/CameraDrag.h"
#include "shell/hud/ParticleController.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {
namespace {

using Engine::Ref;

Engine::RunLocal<Ref<Orvik>> instance;

// Takes a pointer to a field and not the field itself, so that nothing is read until an Orvik has
// been found. All the getters for managers share this one test.
template <class Manager>
Ref<Manager> OfRoot(Ref<Manager> Orvik::* manager) {
    const Orvik* root = Engine::Scenes::FindCached(*instance).Get();
    return root != nullptr ? root->*manager : nullptr;
}

// A reference that was left unset is logged and passed over, so the managers after it still start.
// The field's name is only for the message.
template <class Manager>
void Init(const Ref<Manager>& manager, std::string_view field) {
    if (manager) {
        manager->Init();
    } else {
        Engine::Log::Error("Set {} instance in the varible {} on the Orvik prefab.", Engine::TypeName(typeid(Manager)),
                           field);
    }
}

} // namespace

// These are the names under which content sets the references. InitManagers repeats five of them
// for its messages, so a renamed field has to change there too.
void Orvik::Describe(Engine::Type<Orvik>& type) {
    type.Field("notificationManager", &Orvik::notificationManager)
        .Field("rateMeManager", &Orvik::rateMeManager)
        .Field("share", &Orvik::share)
        .Field("cheatsManager", &Orvik::cheatsManager)
        .Field("audioManager", &Orvik::audioManager)
        .Field("adsManager", &Orvik::adsManager)
        .Field("popUpManager", &Orvik::popUpManager)
        .Field("analyticsService", &Orvik::analyticsService)
        .Field("transitionManager", &Orvik::transitionManager)
        .Field("particleController", &Orvik::particleController)
        .Field("iapManager", &Orvik::iapManager)
        .Field("timeManager", &Orvik::timeManager)
        .Field("cameraDrag", &Orvik::cameraDrag);
}

Ref<Orvik> Orvik::Instance() {
    return Engine::Scenes::FindCached(*instance);
}

Ref<NotificationManager> Orvik::Notifications() {
    return OfRoot(&Orvik::notificationManager);
}

Ref<RateMeManager> Orvik::RateMe() {
    return OfRoot(&Orvik::rateMeManager);
}

Ref<ShareManager> Orvik::Share() {
    return OfRoot(&Orvik::share);
}

// The return type comes before the class scope, so it means the class CheatsManager, although the
// method has the same name.
Ref<CheatsManager> Orvik::CheatsManager() {
    return OfRoot(&Orvik::cheatsManager);
}

Ref<ToolAudioManager> Orvik::AudioManager() {
    return OfRoot(&Orvik::audioManager);
}

Ref<ToolAdsManager> Orvik::Ads() {
    return OfRoot(&Orvik::adsManager);
}

Ref<PopupNavigationController> Orvik::PopUp() {
    return OfRoot(&Orvik::popUpManager);
}

Ref<AnalyticsServiceManager> Orvik::AnalyticsService() {
    return OfRoot(&Orvik::analyticsService);
}

Ref<TransitionController> Orvik::Transitions() {
    return OfRoot(&Orvik::transitionManager);
}

Ref<ParticleController> Orvik::ParticleController() {
    return OfRoot(&Orvik::particleController);
}

Ref<ToolIAPManager> Orvik::IAP() {
    return OfRoot(&Orvik::iapManager);
}

// Needed for scheduling callbacks. The time itself comes from static methods of NTimeManager,
// which work without an Orvik.
Ref<NTimeManager> Orvik::TimeManager() {
    return OfRoot(&Orvik::timeManager);
}

Ref<CameraDrag> Orvik::CameraDrag() {
    return OfRoot(&Orvik::cameraDrag);
}

// The parameter is looked up inside Orvik, where CameraDrag is the getter, so the type needs its
// namespace. Without an Orvik the value is dropped.
void Orvik::SetCameraDrag(const Ref<Zandoro::CameraDrag>& value) {
    if (const Ref<Orvik> root = Instance()) {
        root->cameraDrag = value;
    }
}

// Being const, it cannot change the references, but it can still call Init on what they refer to.
// The other managers, such as timeManager, are not started here.
void Orvik::InitManagers() const {
    Init(popUpManager, "popUpManager");
    Init(audioManager, "audioManager");
    Init(cheatsManager, "cheatsManager");
    Init(adsManager, "adsManager");
    Init(iapManager, "iapManager");
}

} // namespace Zandoro
