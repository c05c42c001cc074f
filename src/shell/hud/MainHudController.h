#pragma once

#include <cstdint>

#include "economy/CurrencyType.h"
#include "engine/scene/Component.h"
#include "shell/camera/CameraMovementController.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Kestrune::Inventory {
class NStoreObject;
class ProductObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

class AdButton;
class CurrencyController;
class DecorationMenu;
class MainHudAlertsController;
class ModalWithClosePopup;
class PopupInfoController;
class PopupRepairManager;
class Promote;
class QuestsPopup;
class SpeedCookingButton;

/// The buttons and counters around the restaurant. It opens the management screens and is inert while one is open,
/// leads from room to room with its arrows, and steps aside while the player cooks.
class MainHudController final : public Engine::Component {
public:
    using CameraPoints = CameraMovementController::CameraPoints;

    static void Describe(Engine::Type<MainHudController>& type);

    /// The story's curtain.
    const Engine::Ref<Engine::Animator>& BasicTransition() const { return basicTransition; }
    const Engine::Ref<CurrencyController>& Currency() const { return currencyController; }
    const Engine::Ref<DecorationMenu>& Decoration() const { return decoration; }
    const Engine::Ref<Zandoro::AdButton>& AdButton() const { return adButton; }
    const Engine::Ref<Zandoro::Promote>& Promote() const { return promote; }
    const Engine::Ref<SpeedCookingButton>& SpeedCooking() const { return speedCookingButton; }
    const Engine::Ref<PopupInfoController>& InfoPopup() const { return infoPopup; }
    const Engine::Ref<Zandoro::QuestsPopup>& QuestsPopup() const { return questsPopup; }
    const Engine::Ref<MainHudAlertsController>& Alerts() const { return alerts; }
    CameraPoints CameraPosition() const { return cameraPosition; }
    bool IsRepairPopupOpen() const { return isRepairPopupOpen; }
    void SetIsRepairPopupOpen(bool open) { isRepairPopupOpen = open; }
    /// The side-room popup has closed.
    void ForgetRepairPopup();

    void OnClickMainButton();
    void OnClickChecklistButton();
    void OnClickEmployeesButton();
    void OnClickCustomersButton();
    void OnClickIngredientsButton();
    void OnClickRecipesButton();
    void OnClickSettingsButton();
    void OnClickCurrencyButton();
    void OnClickPromoteButton() const;
    void OnClickCameraButton() const;
    void OnClickMap();
    void OnClickLeftArrow() { FollowArrow(CameraPoints::Left); }
    void OnClickRightArrow() { FollowArrow(CameraPoints::Right); }

    void ToggleMenu();
    /// Whether the back key of this frame folds the task list or the menu, or has just folded one: such a press is
    /// spent on the panel, and must not also ask whether to leave.
    bool TakesBackKey() const;
    /// Folds the menu if it stands open. A screen opened from the menu has folded it already, so whoever closes the
    /// menu behind such a screen calls this rather than toggle it open again.
    void FoldMenu();
    /// Without the animation.
    void SetMainButtonState(bool open);
    /// Folded, and only once the tutorial is finished.
    void ShowChecklist(bool shown);

    /// Opens a screen, with the HUD inert until its accept or close button pops it.
    void PopUpInteraction(const Engine::Ref<ModalWithClosePopup>& popup);
    void CallModalPopupWithName(const std::string& name);
    /// Whether it answers taps and shows the room arrows.
    void EnableInteraction(bool on);
    /// Wakes the HUD once no popup is left, also when the back key closed the last one.
    void ResumeAfterPopups();

    void GoToSideRoom(CameraPoints side);
    void GoToMainRoom();
    void ShowRepairPopup();
    void HideArrows(CameraPoints side) const { SetArrows(side, false); }
    /// Not during the tutorial, in the kitchen, or while the HUD is inert.
    void ShowArrows(CameraPoints side) const;
    void ShowCurrentArrows() const;

    /// Moves the decoration curtain: "Enter" or "Exit".
    void CallParameter(const std::string& trigger);
    bool IsDecorationCurtainActive() const;

    void ShowIAPAlert(bool shown) const;
    /// Offers the shop over the screen on which a purchase failed, and the shop says what was missing.
    void ShowIAPPopupWhenMissingCurrency(CurrencyType currency, int missing) const;
    /// The same for a product that its store could not sell for want of money.
    void ShowIAPPopupWhenShortOf(Kestrune::Inventory::NStoreObject& store,
                                 const Engine::Ref<Kestrune::Inventory::ProductObject>& product) const;

    /// Waits until the kitchen is closed; in decoration mode it only notes the wish.
    void ShowAdButton();
    Engine::Routine ShowAdButtonDelayed();
    void ShowCurrencyUI();
    /// Shows or hides all that is in the way in the kitchen.
    void ToggleForCooking(bool on);

    /// An ad button is wanted, and was held back.
    bool canShowAdButton = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    template <class Screen>
    void OpenScreen(std::string_view name);
    void CloseScreen();
    void FollowArrow(CameraPoints side);
    void SetArrows(CameraPoints side, bool shown) const;
    void MoveCamera(CameraPoints room);

    Engine::Routine RestMainButton();
    Engine::Routine RestMapButton();
    Engine::Routine ShowArrowsAfterMove(CameraPoints side);
    Engine::Routine FollowCurtain(bool closing);
    Engine::Routine ShowAdButtonAfterKitchen();
    Engine::Routine ShowCurrencyAfterCurtain();

    Engine::Ref<Engine::Animator> mainButtonAnimator;
    Engine::Ref<Engine::Animator> checklistAnimator;
    Engine::Ref<Engine::Image> mainButtonViewport;
    /// The menu button steps out of sight under a screen: a big screen's close button would otherwise lie on it.
    Engine::Ref<Engine::CanvasGroup> mainButtonGroup;
    Engine::Ref<Engine::Animator> decorTransition;
    Engine::Ref<Engine::Animator> basicTransition;
    Engine::Ref<CurrencyController> currencyController;
    Engine::Ref<Zandoro::Promote> promote;
    Engine::Ref<Zandoro::AdButton> adButton;
    Engine::Ref<SpeedCookingButton> speedCookingButton;
    Engine::Ref<DecorationMenu> decoration;
    Engine::Ref<PopupInfoController> infoPopup;
    Engine::Ref<Engine::Object> leftArrow;
    Engine::Ref<Engine::Object> rightArrow;
    Engine::Ref<Engine::Object> IAPAlert;
    float cameraMovementTime = 0;
    Engine::Ref<Zandoro::QuestsPopup> questsPopup;
    Engine::Ref<MainHudAlertsController> alerts;
    Engine::Ref<Engine::Button> mapButton;
    Engine::Ref<Engine::Object> safeArea;

    CameraPoints cameraPosition = CameraPoints::Center;
    bool isMainButtonOpen = false;
    bool isCheckListopen = false;
    bool isRepairPopupOpen = false;
    bool canTapMain = true;
    std::int64_t backKeyFoldFrame = -1;
    bool waitingToShowAdButton = false;
    /// What the kitchen hid when it opened.
    Engine::List<Engine::Ref<Engine::Object>> shownBeforeKitchen;
    Engine::RoutineHandle pendingArrows;
    /// The arrows that wait for the decoration curtain.
    Engine::RoutineHandle curtainArrows;
    Engine::Ref<PopupRepairManager> popupRepair;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

} // namespace Zandoro
