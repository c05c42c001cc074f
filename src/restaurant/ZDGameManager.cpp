/*
 * Ties the restaurant game together: other code reaches the managers through static accessors, and
 * the hub moves play between room, kitchen, popups and scene loads. Creation finds the HUD and
 * loads the first restaurant; a routine begun at start then sees to volumes, music, the day count
 * and the daily reward. One flag says that the kitchen is open, another that a popup is. Unloading
 * a scene clears the room and opens a reload, which ends once the object pooler reports that it is
 * set.
 */
#include "restaurant/ZDGameManager.h"

#include "devtools/ZDCheats.h"
#include "economy/TradingManagerUI.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/GOPooler.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "narrative/NSceneManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RatingUI.h"
#include "restaurant/session/SessionManager.h"
#include "restaurant/session/SideRoomController.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/tables/QuelpParticles.h"
#include "restaurant/tables/ScrapsManager.h"
#include "services/ZDNotifications.h"
#include "services/ads/IAPAdAlertsController.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"
#include "shell/hud/PopupInfoController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int firstRestaurant = 1;
// The save holds the count of decorations bought under this key, so a changed key would lose the
// counts already saved.
constexpr Guid decorationPurchases("0aeee093-b88c-49b0-93f5-3b33a27be0c5");
/// The launch counter is raised before it is read here, so this is a new player's first launch.
constexpr int sessionOfInitialVolumes = 2;
constexpr float initialMusicVolume = 0.8F;
constexpr float silentLevel = -80;
constexpr float popupFlagDelay = 0.1F;
constexpr int canvasOrderOnBackKey = 2;

// State that belongs to no single manager. The events are reached without going through the
// instance, so listeners can subscribe before a hub exists.
struct Shared {
    Ref<ZDGameManager> instance;
    Event<> goToKitchen;
    Event<> backToRestaurant;
    Event<> sessionReset;
};

RunLocal<Shared> shared;

// Reads one manager from the hub through a pointer to its field. The result is empty when there is
// no hub, so callers that may run without one must check it.
template <class Manager>
Ref<Manager> OfHub(Ref<Manager> ZDGameManager::* manager) {
    const ZDGameManager* hub = ZDGameManager::Instance().Get();
    return hub != nullptr ? hub->*manager : nullptr;
}

// Stores the volume as a fraction under the group's name, and gives the audio manager the matching
// level.
void SetInitialVolume(ACollectionGroup group, float volume) {
    Preferences::SetFloat(EnumName(group), volume);
    // The fraction maps linearly onto -80 to 0: a volume of 0.8 gives -16, and 1 gives 0.
    Orvik::AudioManager()->SetVolumeLevelForTrack(group, Lerp(silentLevel, 0.0F, volume));
}

} // namespace

void ZDGameManager::Describe(Type<ZDGameManager>& type) {
    type.Base<NGameManager>()
        .Field("tradingUI", &ZDGameManager::tradingUI)
        .Field("sessionManager", &ZDGameManager::sessionManager)
        .Field("customerManager", &ZDGameManager::customerManager)
        .Field("idleManager", &ZDGameManager::idleManager)
        .Field("ordersManager", &ZDGameManager::ordersManager)
        .Field("unlockManager", &ZDGameManager::unlockManager)
        .Field("ratingManager", &ZDGameManager::ratingManager)
        .Field("bfdsManager", &ZDGameManager::bfdsManager)
        .Field("dailyRewardsManager", &ZDGameManager::dailyRewardsManager)
        .Field("notifications", &ZDGameManager::notifications)
        .Field("particles", &ZDGameManager::particles)
        .Field("cameraMovementController", &ZDGameManager::cameraMovementController)
        .Field("sideRoomController", &ZDGameManager::sideRoomController)
        .Field("cheats", &ZDGameManager::cheats)
        .Field("quest", &ZDGameManager::quest)
        .Field("iapAd", &ZDGameManager::iapAd)
        .Field("mainHUD", &ZDGameManager::mainHUD)
        .Field("isCookingStationOn", &ZDGameManager::isCookingStationOn)
        .Field("storyWavesPassed", &ZDGameManager::storyWavesPassed)
        .Field("daysPlayed", &ZDGameManager::daysPlayed)
        .Field("lastDayPlayed", &ZDGameManager::lastDayPlayed)
        .State("isAnyPopupOpen", &ZDGameManager::isAnyPopupOpen)
        .State("isReloading", &ZDGameManager::isReloading)
        .Method("GoToKitchen", &ZDGameManager::GoToKitchen)
        .Method("BackToRestaurant", &ZDGameManager::BackToRestaurant);
}

Ref<ZDGameManager> ZDGameManager::Instance() {
    return Scenes::FindCached(shared->instance);
}

// This field is not filled from the described ones but set in OnCreated, so the result is empty
// until then, even with a hub.
Ref<MainHudController> ZDGameManager::MainHud() {
    return OfHub(&ZDGameManager::mainHudController);
}

Ref<TradingManagerUI> ZDGameManager::TradingUI() {
    return OfHub(&ZDGameManager::tradingUI);
}

Ref<SessionManager> ZDGameManager::SessionManager() {
    return OfHub(&ZDGameManager::sessionManager);
}

Ref<CustomerManager> ZDGameManager::CustomerManager() {
    return OfHub(&ZDGameManager::customerManager);
}

Ref<IdleManager> ZDGameManager::IdleManager() {
    return OfHub(&ZDGameManager::idleManager);
}

Ref<OrdersManager> ZDGameManager::OrdersManager() {
    return OfHub(&ZDGameManager::ordersManager);
}

Ref<UnlocksManager> ZDGameManager::Unlocks() {
    return OfHub(&ZDGameManager::unlockManager);
}

Ref<RatingManager> ZDGameManager::Rating() {
    return OfHub(&ZDGameManager::ratingManager);
}

Ref<BFDsManager> ZDGameManager::BFDs() {
    return OfHub(&ZDGameManager::bfdsManager);
}

Ref<DailyRewardsManager> ZDGameManager::DailyRewardsManager() {
    return OfHub(&ZDGameManager::dailyRewardsManager);
}

Ref<ZDNotifications> ZDGameManager::Notifications() {
    return OfHub(&ZDGameManager::notifications);
}

Ref<QuelpParticles> ZDGameManager::Particles() {
    return OfHub(&ZDGameManager::particles);
}

Ref<CameraMovementController> ZDGameManager::CameraMovement() {
    return OfHub(&ZDGameManager::cameraMovementController);
}

Ref<SideRoomController> ZDGameManager::SideRoom() {
    return OfHub(&ZDGameManager::sideRoomController);
}

Ref<ZDCheats> ZDGameManager::Cheats() {
    return OfHub(&ZDGameManager::cheats);
}

Ref<ZDQuestManager> ZDGameManager::Quest() {
    return OfHub(&ZDGameManager::quest);
}

Ref<IAPAdAlertsController> ZDGameManager::IAPAd() {
    return OfHub(&ZDGameManager::iapAd);
}

// Without a hub the answer is false, the same as with the kitchen closed.
bool ZDGameManager::IsCookingStationOn() {
    const Ref<ZDGameManager> hub = Instance();
    return hub && hub->isCookingStationOn.Value();
}

bool ZDGameManager::IsDecorationModeOn() {
    const Ref<MainHudController> hud = MainHud();
    return hud && hud->Decoration()->isDecorationModeOn;
}

Event<>& ZDGameManager::OnGoToKitchen() {
    return shared->goToKitchen;
}

Event<>& ZDGameManager::OnBackToRestaurant() {
    return shared->backToRestaurant;
}

Event<>& ZDGameManager::OnSessionReset() {
    return shared->sessionReset;
}

// The count lives in the save and not in the hub, so it can be read and written without an
// instance.
int ZDGameManager::TotalPurchases_Decorations() {
    return SaveManager::GetPersistentVariable<int>(decorationPurchases);
}

void ZDGameManager::SetTotalPurchases_Decorations(int value) {
    SaveManager::SetPersistentVariable(decorationPurchases, value);
}

void ZDGameManager::OnCreated() {
    NGameManager::OnCreated();
    isCookingStationOn.SetValue(false);
    // The restaurant's characters ask for the HUD as soon as they are created.
    mainHudController = mainHUD->Get<MainHudController>();
    mainCanvas = mainHUD->Parent()->Get<Canvas>();
    // Loaded only after the HUD and its canvas have been found, since the restaurant's own objects
    // rely on them.
    LoadSceneByID(firstRestaurant);
    PopupNavigationController::SetAllowBackButton(true);
}

void ZDGameManager::OnActivated() {
    PopupNavigationController::OnAnyPopupOpened().Add(this, &ZDGameManager::OnAnyPopupOpened);
    PopupNavigationController::OnAllPopupsClosed().Add(this, &ZDGameManager::OnAllPopupsClosed);
    NSceneManager::OnSceneLoadStart().Add(this, &ZDGameManager::OnBeginSceneload);
    NSceneManager::OnSceneUnloading().Add(this, &ZDGameManager::OnSceneUnloading);
}

// Drops each subscription that OnActivated made, so that activating the hub again does not leave
// it answering twice.
void ZDGameManager::OnDeactivated() {
    PopupNavigationController::OnAnyPopupOpened().RemoveAllOf(this);
    PopupNavigationController::OnAllPopupsClosed().RemoveAllOf(this);
    NSceneManager::OnSceneLoadStart().RemoveAllOf(this);
    NSceneManager::OnSceneUnloading().RemoveAllOf(this);
}

void ZDGameManager::OnStarted() {
    StartRoutine(BeginPlay());
}

Routine ZDGameManager::BeginPlay() {
    ParticleController::SetDefaultLayerName("Foreground");
    co_await NextFrame();
    // The default of 1 differs from the session looked for, so a missing counter leaves the
    // volumes alone. In later sessions the player's own settings stand.
    if (Preferences::GetInt("TotalSessions", 1) == sessionOfInitialVolumes) {
        SetInitialVolume(ACollectionGroup::MUSIC, initialMusicVolume);
        SetInitialVolume(ACollectionGroup::SFX, 1);
    }
    Orvik::AudioManager()->PlayMusic("BGM1");
    UpdateDaysPlayed();
    if (ZDTutorialManager::isTutorialFinished()) {
        dailyRewardsManager->CheckDayReward();
        iapAd->ShowIAPAlert();
    }
}

void ZDGameManager::UpdateDaysPlayed() {
    const DateTime today = NTimeManager::CurrentTime().Date();
    // Days on which the game was played are counted, not days gone by: a second start on the same
    // date adds nothing, and a start after a gap of three days adds one.
    if (today > LastDayPlayed().Date()) {
        daysPlayed.SetValue(DaysPlayed() + 1);
    }
    lastDayPlayed.SetValue(today);
}

void ZDGameManager::OnFrame() {
    if (Input::IsHeld(Key::C) && Input::WasReleased(Key::Digit1)) {
        LoadSceneByID(firstRestaurant);
    }
    WatchBackKey();
}

// The back key is left alone while a popup is flagged as open or the tutorial is unfinished.
// Otherwise it either raises the HUD's canvas or, when popups may not use the key, leaves
// decoration mode.
void ZDGameManager::WatchBackKey() const {
    if (!Input::IsHeld(Key::Escape) || isAnyPopupOpen || !ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    if (PopupNavigationController::AllowBackButton()) {
        // This order stays until OnAllPopupsClosed puts it back to 0.
        mainCanvas->SetSortingOrder(canvasOrderOnBackKey);
    } else if (Input::WentDown(Key::Escape) && IsDecorationModeOn()) {
        // Held keys pass the first check in every frame, so the press itself is asked for as well;
        // otherwise the button would be clicked again and again.
        mainHudController->Decoration()->OnClickDecorationButton();
    }
}

// Opens the kitchen: the flag is set and the room's HUD put away before listeners hear of it.
// RestaurantManager answers the event by creating the kitchen and handing it back through
// GetCurrentKitchen.
void ZDGameManager::GoToKitchen() {
    // A second kitchen would cover the first, which could then never close.
    if (IsCookingStationOn()) {
        return;
    }
    if (ZDTutorialManager::IsIdleBlockActive()) {
        ZDTutorialManager::Instance()->FinishIdle();
    }
    isCookingStationOn.SetValue(true);
    mainHudController->ToggleForCooking(false);
    // Must be read before the rating is hidden on the next line; LeaveKitchen uses it to decide
    // whether the rating comes back.
    ratingShownBeforeKitchen = ratingManager->MainRatingUI()->Owner().IsActive();
    ratingManager->MainRatingUI()->Owner().SetActive(false);
    mainHudController->InfoPopup()->HidePopup();
    idleManager->customersReadyToOrder.clear();
    OnGoToKitchen().Raise();
}

// The ordinary way back. The kitchen object is not destroyed here, only forgotten;
// RestaurantManager triggers its exit animation when the orders are done.
void ZDGameManager::BackToRestaurant() {
    LeaveKitchen();
    OnBackToRestaurant().Raise();
}

// The abrupt way back, used when a scene unloads with the kitchen open. Listeners hear of a
// session reset instead of a return to the restaurant.
void ZDGameManager::BackToRestaurantAfterFocus() {
    // This has to come before LeaveKitchen, which empties the reference.
    Destroy(currentKitchen);
    LeaveKitchen();
    OnSessionReset().Raise();
}

// The part that both ways back share. It raises no event, so each caller can announce its own once
// the room's state is restored.
void ZDGameManager::LeaveKitchen() {
    isCookingStationOn.SetValue(false);
    mainHudController->ToggleForCooking(true);
    // A step of the tutorial may be showing the room without the rating.
    ratingManager->MainRatingUI()->Owner().SetActive(ratingShownBeforeKitchen ||
                                                     ZDTutorialManager::isTutorialFinished());
    currentKitchen = {};
}

// The arrows go at once, but the flag follows after a short delay. Further popups opened during
// that delay do not start a second routine.
void ZDGameManager::OnAnyPopupOpened() {
    if (!pendingPopupFlag.IsRunning()) {
        pendingPopupFlag = StartRoutine(NotePopupOpen());
    }
    mainHudController->HideArrows(MainHudController::CameraPoints::All);
}

Routine ZDGameManager::NotePopupOpen() {
    co_await Seconds(popupFlagDelay);
    isAnyPopupOpen = true;
}

// Stopping the pending routine matters for a popup closed within the 0.1 seconds: the flag would
// otherwise be raised after the last popup had gone, and the back key would stay ignored.
void ZDGameManager::OnAllPopupsClosed() {
    pendingPopupFlag.Stop();
    isAnyPopupOpen = false;
    mainCanvas->SetSortingOrder(0);
    mainHudController->ResumeAfterPopups();
}

// Only logs; the forced activities are returned as they came.
ActivityIds ZDGameManager::OnBeginSceneload(ActivityIds forced, int /*sceneId*/) const {
    Log::Info("{}-OnBeginSceneload", Owner().Name());
    return forced;
}

// Clears the room at once and books a fallback that rebuilds the pools, in case the scene's ready
// event does not come.
void ZDGameManager::OnSceneUnloading() {
    ResetRestaurantBehaviourOnReload();
    // A change without a fade never says that the scene is ready.
    CallLater(0, [this] { RecreatePoolsIfPending(); });
}

void ZDGameManager::ResetRestaurantBehaviourOnReload() {
    // The flag is raised and tested in one step. A second unload during the same reload stops
    // here, so the handlers below are not added twice.
    if (std::exchange(isReloading, true)) {
        return;
    }
    // An open kitchen is closed first, so that the cooking flag and the HUD do not carry over into
    // the new room.
    if (IsCookingStationOn()) {
        BackToRestaurantAfterFocus();
    }
    idleManager->EmployeeEffects()->ResetEffectsOnReload();
    customerManager->ResetSittingCustomers();
    customerManager->PathManager()->ClearPaths();
    idleManager->Scraps()->ClearScraps();

    const Ref<GOPooler> pool = GOPooler::Instance();
    pool->SetPoolerSet(false);
    pool->ClearPoolPrefabs("basicCustomers");
    // The rest of the reload is left to events: the ready scene has the pools recreated, and once
    // the pooler is set these handlers finish the work. They are removed again in
    // SetAfterRestaurantReloaded.
    pool->OnPoolerSet.Add(this, &ZDGameManager::SetAfterRestaurantReloaded);
    pool->OnPoolerSet.Add(ratingManager.Get(), &RatingManager::SortCustomersAfterSceneLoad);
    NSceneManager::OnSceneIsReady().Add(pool.Get(), &GOPooler::RecreateAllPools);
}

void ZDGameManager::RecreatePoolsIfPending() const {
    // If the ready event has already led to a finished reload, the flag is down and the pools are
    // not built a second time.
    if (isReloading) {
        GOPooler::Instance()->RecreateAllPools();
    }
}

// Ends the reload. It removes the three handlers that ResetRestaurantBehaviourOnReload added, so
// they serve one reload only, and lowers the flag so that the next unload can begin another.
void ZDGameManager::SetAfterRestaurantReloaded() {
    const Ref<GOPooler> pool = GOPooler::Instance();
    pool->OnPoolerSet.Remove(this, &ZDGameManager::SetAfterRestaurantReloaded);
    pool->OnPoolerSet.Remove(ratingManager.Get(), &RatingManager::SortCustomersAfterSceneLoad);
    NSceneManager::OnSceneIsReady().Remove(pool.Get(), &GOPooler::RecreateAllPools);
    isReloading = false;
    // Comes last, when the pools are set and the reload is no longer marked as running.
    sessionManager->SetSessionWavesBehaviour();
}

} // namespace Zandoro
