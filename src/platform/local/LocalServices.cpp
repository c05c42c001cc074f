/*
 * Chooses the local implementation behind each shared service interface. Several of these ask
 * `Device::Current()` when used, and the Device is left to the program to install.
 */
#include "platform/local/LocalServices.h"

#include "engine/core/Files.h"

#include "platform/local/HouseAds.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalCloud.h"
#include "platform/local/LocalEngineAnalytics.h"
#include "platform/local/LocalMobileAnalytics.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalOfferwall.h"
#include "platform/local/LocalShare.h"
#include "platform/local/LocalStore.h"

namespace Platform {

void InstallLocalServices() {
    AdMediation::Install<HouseAds>();
    Attribution::Install<LocalAttribution>();
    Cloud::Install<LocalCloud>();
    EngineAnalytics::Install<LocalEngineAnalytics>();
    MobileAnalytics::Install<LocalMobileAnalytics>();
    Notifications::Install<LocalNotifications>();
    Offerwall::Install<LocalOfferwall>();
    Purchases::Install<LocalStore>();
    // The function itself is passed, not its result, so the folder is looked up when a picture is
    // saved and not at installation.
    Share::Install<LocalShare>(&Engine::Files::UserPicturesFolder);
}

} // namespace Platform
