#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/save/PersistentVariable.h"
#include "narrative/NGameManager.h"

namespace Engine {
class Canvas;
}

namespace Zandoro {

class BFDsManager;
class CameraMovementController;
class CustomerManager;
class DailyRewardsManager;
class IAPAdAlertsController;
class IdleManager;
class MainHudController;
class OrdersManager;
class QuelpParticles;
class RatingManager;
class SessionManager;
class SideRoomController;
class TradingManagerUI;
class UnlocksManager;
class ZDCheats;
class ZDNotifications;
class ZDQuestManager;

/// The hub of the restaurant, through which its managers reach each other. It switches between the floor and the
/// kitchen, clears the floor whenever the restaurant is unloaded, and counts the days played. Each accessor is empty
/// when the scene has no hub, or when the hub lacks that manager.
class ZDGameManager final : public NGameManager {
public:
    using GameplayHandler = Engine::Event<>;

    static void Describe(Engine::Type<ZDGameManager>& type);

    static Engine::Ref<ZDGameManager> Instance();
    static Engine::Ref<MainHudController> MainHud();
    static Engine::Ref<TradingManagerUI> TradingUI();
    static Engine::Ref<Zandoro::SessionManager> SessionManager();
    static Engine::Ref<Zandoro::CustomerManager> CustomerManager();
    static Engine::Ref<Zandoro::IdleManager> IdleManager();
    static Engine::Ref<Zandoro::OrdersManager> OrdersManager();
    static Engine::Ref<UnlocksManager> Unlocks();
    static Engine::Ref<RatingManager> Rating();
    static Engine::Ref<BFDsManager> BFDs();
    static Engine::Ref<Zandoro::DailyRewardsManager> DailyRewardsManager();
    static Engine::Ref<ZDNotifications> Notifications();
    static Engine::Ref<QuelpParticles> Particles();
    static Engine::Ref<CameraMovementController> CameraMovement();
    static Engine::Ref<SideRoomController> SideRoom();
    static Engine::Ref<ZDCheats> Cheats();
    static Engine::Ref<ZDQuestManager> Quest();
    static Engine::Ref<IAPAdAlertsController> IAPAd();

    /// Whether the kitchen is open.
    static bool IsCookingStationOn();
    static bool IsDecorationModeOn();

    static GameplayHandler& OnGoToKitchen();
    static GameplayHandler& OnBackToRestaurant();
    /// The kitchen was closed over the player's head: a wave fell due during an absence, or the restaurant is unloaded.
    static GameplayHandler& OnSessionReset();

    static int TotalPurchases_Decorations();
    static void SetTotalPurchases_Decorations(int value);
    int StoryWavesPassed() const { return storyWavesPassed.Value(); }
    void SetStoryWavesPassed(int value) { storyWavesPassed.SetValue(value); }
    int DaysPlayed() const { return daysPlayed.Value(); }
    Engine::DateTime LastDayPlayed() const { return lastDayPlayed.Value(); }
    /// Counts today, if it has not been counted.
    void UpdateDaysPlayed();

    void GoToKitchen();
    void BackToRestaurant();
    /// Destroys the kitchen without its own exit, so that nobody eats.
    void BackToRestaurantAfterFocus();
    /// Is told the kitchen that was put up.
    void GetCurrentKitchen(const Engine::Ref<Engine::Object>& kitchen) { currentKitchen = kitchen; }

    /// Clears the floor for an unload, and has it set up again after the load. Every unload calls it; it runs once.
    void ResetRestaurantBehaviourOnReload();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

    Engine::Routine BeginPlay();
    void WatchBackKey() const;
    void LeaveKitchen();

    void OnAnyPopupOpened();
    void OnAllPopupsClosed();
    Engine::Routine NotePopupOpen();

    ActivityIds OnBeginSceneload(ActivityIds forced, int sceneId) const;
    void OnSceneUnloading();
    void RecreatePoolsIfPending() const;
    void SetAfterRestaurantReloaded();

    Engine::Ref<TradingManagerUI> tradingUI;
    Engine::Ref<Zandoro::SessionManager> sessionManager;
    Engine::Ref<Zandoro::CustomerManager> customerManager;
    Engine::Ref<Zandoro::IdleManager> idleManager;
    Engine::Ref<Zandoro::OrdersManager> ordersManager;
    Engine::Ref<UnlocksManager> unlockManager;
    Engine::Ref<RatingManager> ratingManager;
    Engine::Ref<BFDsManager> bfdsManager;
    Engine::Ref<Zandoro::DailyRewardsManager> dailyRewardsManager;
    Engine::Ref<ZDNotifications> notifications;
    Engine::Ref<QuelpParticles> particles;
    Engine::Ref<CameraMovementController> cameraMovementController;
    Engine::Ref<SideRoomController> sideRoomController;
    Engine::Ref<ZDCheats> cheats;
    Engine::Ref<ZDQuestManager> quest;
    Engine::Ref<IAPAdAlertsController> iapAd;
    Engine::Ref<Engine::Object> mainHUD;

    PersistentVariable<bool> isCookingStationOn;
    PersistentVariable<int> storyWavesPassed;
    PersistentVariable<int> daysPlayed;
    PersistentVariable<Engine::DateTime> lastDayPlayed;

    Engine::Ref<MainHudController> mainHudController;
    Engine::Ref<Engine::Canvas> mainCanvas;
    Engine::Ref<Engine::Object> currentKitchen;
    bool isAnyPopupOpen = false;
    bool ratingShownBeforeKitchen = true;
    Engine::RoutineHandle pendingPopupFlag;
    /// From the floor's reset until its pools are set up again.
    bool isReloading = false;
};

} // namespace Zandoro
