/*
 * Asks the HUD for the shop's badge when the reload date has passed or a row still has a video
 * left.
 */
#include "services/ads/IAPAdAlertsController.h"

#include "framework/NTimeManager.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void IAPAdAlertsController::Describe(Type<IAPAdAlertsController>& type) {
    type.Field("ads", &IAPAdAlertsController::ads)
        .Field("AdsReloadTimeString", &IAPAdAlertsController::AdsReloadTimeString)
        .Method("ShowIAPAlert", &IAPAdAlertsController::ShowIAPAlert);
}

void IAPAdAlertsController::ShowIAPAlert() const {
    const bool reloaded = AdsReloadTime() < NTimeManager::CurrentTime();
    // An empty list gives false, so without rows the reload date alone decides. Once that date has
    // passed, the badge lights even if each count is 0.
    const bool videoLeft = std::ranges::any_of(ads, [](const AdData& row) { return row.AdsAmount() > 0; });
    if (reloaded || videoLeft) {
        if (const Ref<MainHudController> hud = ZDGameManager::MainHud()) {
            hud->ShowIAPAlert(true);
        }
    }
}

} // namespace Zandoro
