/*
 * Hands the service types to `Engine::Register` in groups by subject (analytics, ads, privacy,
 * notifications, codes, rating, sharing, cross promotion, store) and adds one function as a scene
 * load hook. `RegisterServiceTypes` is the single entry point and keeps no state of its own. The
 * types are passed as template arguments, so a new service needs both its header among the
 * includes and its name in one of the lists.
 */
#include "services/Register.h"

#include "engine/scene/Scenes.h"
#include "services/NotificationManager.h"
#include "services/RateMeManager.h"
#include "services/ShareManager.h"
#include "services/ToggleNotifications.h"
#include "services/VarCheckerData.h"
#include "services/ZDNotifications.h"
#include "services/ads/AdButton.h"
#include "services/ads/AdRepair.h"
#include "services/ads/IAPAdAlertsController.h"
#include "services/ads/OfferwallChecker.h"
#include "services/ads/OfferwallStart.h"
#include "services/ads/OfferwallWrapper.h"
#include "services/ads/PopupPurchase.h"
#include "services/ads/SurveyWallManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/AttributionSessionTracking.h"
#include "services/analytics/SocialAppEventsTracking.h"
#include "services/analytics/ToolAnalitycsManager.h"
#include "services/codes/OrvikNetActions.h"
#include "services/codes/ZandoroPasswordController.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "services/crosspromo/OrvikCrossActions.h"
#include "services/crosspromo/OrvikCrossInterstatial.h"
#include "services/crosspromo/OrvikCrossList.h"
#include "services/crosspromo/OrvikCrossPromo.h"
#include "services/privacy/AgeGate.h"
#include "services/privacy/DisableAnalyticsOnStartup.h"
#include "services/privacy/GDPRPopUp.h"
#include "services/privacy/SetPrivacyPreferences.h"
#include "services/rate/ContactHelp.h"
#include "services/rate/RateMeUI.h"
#include "services/share/BFDTakeScreenshotAndShare.h"
#include "services/share/ScreenTaker.h"
#include "services/share/SocialShareActions.h"
#include "services/store/IAP_EditorHelper.h"
#include "services/store/OrvikStoreManager.h"
#include "services/store/StoreUI.h"
#include "services/store/ToolIAPManager.h"
#include "services/store/ZDSingleIAPController.h"
#include "services/store/ZandoroIAPController.h"
#include "services/web/HttpRequestCore.h"

namespace Zandoro {

// Has no guard against a second call: each call repeats the registrations and adds the load hook
// again, so it belongs in one-time startup code.
void RegisterServiceTypes() {
    Engine::Register<AnalyticsServiceManager, ToolAnalitycsManager, AttributionSessionTracking,
                     SocialAppEventsTracking>();
    // `HttpRequestCore` comes from the web folder, not from ads, but is registered with this
    // group.
    Engine::Register<ToolAdsManager, AdsManager, OfferwallWrapper, SurveyWallManager,
                     Kestrune::Http::HttpRequestCore>();
    Engine::Register<AgeGate, CCPA, GDPRPopUp, SetPrivacyPreferences>();
    // An asset rather than a component: its `Instance` loads it by name through `Assets::Load`, so
    // it isn't looked up on a scene object.
    Engine::Register<VarCheckerData>();
    // Passes a function, not a type. `DisableAnalyticsOnStartup` itself is in none of the lists
    // here.
    Engine::Scenes::AddLoadHook(DisableAnalyticsOnStartup::OnRuntimeMethodLoad);
    // These work together: `ToggleNotifications` stores the switch under a key of
    // `NotificationManager`, and `ZDNotifications` reads it before it schedules anything.
    Engine::Register<ZDNotifications, NotificationManager, ToggleNotifications>();
    Engine::Register<Kestrune::NetPromo::OrvikNetActions, Kestrune::NetPromo::OrvikNetInputField>();
    Engine::Register<ZandoroPasswordController, RateMeManager, RateMeUI, ContactHelp, GoToWebsite>();
    Engine::Register<ShareManager, BFDTakeScreenshotAndShare, ScreenTaker, SocialShareActions>();
    // These types live in `Kestrune::NetPromo`, outside `Zandoro`, so their names are written out
    // in full.
    Engine::Register<Kestrune::NetPromo::OrvikCrossActions, Kestrune::NetPromo::OrvikCrossPromo,
                     Kestrune::NetPromo::OrvikCrossPromoOpener, Kestrune::NetPromo::CrossPromoItem,
                     Kestrune::NetPromo::PopupCrossPromoManager, Kestrune::NetPromo::CrossPromoGiftsOpener,
                     Kestrune::NetPromo::OrvikCrossInterstatial, Kestrune::NetPromo::OrvikCrossList,
                     Kestrune::NetPromo::OrvikCrossGameEntry, Kestrune::NetPromo::OrvikCrossGameIcon,
                     Kestrune::NetPromo::OrvikCrossGameName, Kestrune::NetPromo::OrvikCrossInstallButton>();
    Engine::Register<AdButton, AdRepair>();
    Engine::Register<IAPAdAlertsController, OfferwallStart, OfferwallChecker, PopupPurchase>();
    Engine::Register<ToolIAPManager, OrvikStoreManager, IAP_EditorHelper, IAPCustomTag_EditorHelper,
                     ZandoroIAPController, ZDSingleIAPController, StoreUI>();
}

} // namespace Zandoro
