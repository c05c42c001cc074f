/*
 * Registers with the engine the component types of the restaurant's hub, in one call. The lists
 * follow the folders that the headers come from: the restaurant itself, then session, rating,
 * overlays and the shell's HUD. A new type of these parts needs its header included above and its
 * name in the matching list.
 */
#include "restaurant/RegisterHub.h"

#include "engine/core/Type.h"
#include "restaurant/CharacterAnimations.h"
#include "restaurant/EmployeeTimer.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/ZDNInteractionController.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/NewCustomerBFD.h"
#include "restaurant/overlays/RatingBFD.h"
#include "restaurant/overlays/SetBeginningAnimation.h"
#include "restaurant/overlays/WaveEndBFD.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RatingUI.h"
#include "restaurant/rating/Rating_Info.h"
#include "restaurant/session/AdCustomerController.h"
#include "restaurant/session/AdUnlocks.h"
#include "restaurant/session/Promote.h"
#include "restaurant/session/PromoteReminder.h"
#include "restaurant/session/SessionManager.h"
#include "restaurant/session/SideRoomController.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudAlertsController.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "shell/hud/SavingNotice.h"
#include "shell/hud/WaveTimerUI.h"

namespace Zandoro {

void RegisterHubTypes() {
    using Engine::Register;
    Register<ZDGameManager, CharacterAnimations, EmployeeTimer, ZDNInteractionController>();
    Register<AdCustomerController, AdUnlocks, Promote, PromoteReminder, SessionManager, SideRoomController>();
    // RestaurantRating has no header of its own name among the includes; it comes in through
    // another one.
    Register<RatingManager, RatingUI, Rating_Info, RestaurantRating>();
    Register<BFDsManager, NewCustomerBFD, RatingBFD, SetBeginningAnimation, WaveEndBFD>();
    // These live under the shell but are registered here because the game manager works with them
    // directly, as with the main HUD and its decoration menu.
    Register<DecorationMenu, MainHudAlertsController, MainHudController, PopupInfoController, SavingNotice,
             WaveTimerUI>();
}

} // namespace Zandoro
