/*
 * Runs the HUD around the restaurant: the folding menu, the task list, the room arrows, the
 * decoration curtain and the parts that step aside for cooking. A menu entry folds the menu,
 * fetches its screen and hands it to PopUpInteraction, which keeps the HUD inert until the
 * screen's accept or close callback reaches CloseScreen. Arrow taps move the camera, and a delayed
 * routine then shows the arrows that fit the new room. Whatever wants arrows shown goes through
 * ShowArrows, which refuses while the HUD is inert, the tutorial is unfinished or the kitchen is
 * open.
 */
#include "shell/hud/MainHudController.h"

#include "economy/CurrencyController.h"
#include "economy/decoration/PopupRepairManager.h"
#include "economy/screens/PopupClientsManager.h"
#include "economy/screens/PopupEmployeeManager.h"
#include "economy/screens/PopupIngredientsManager.h"
#include "economy/screens/PopupRecipesManager.h"
#include "economy/tasks/QuestsPopup.h"
#include "economy/trading/NStoreObject.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Orvik.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/kitchen/SpeedCookingButton.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RatingUI.h"
#include "restaurant/session/Promote.h"
#include "restaurant/session/SideRoomController.h"
#include "services/ads/AdButton.h"
#include "services/store/ZandoroIAPController.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudAlertsController.h"
#include "shell/hud/PopupInfoController.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupSettingsManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

using enum MainHudController::CameraPoints;
using AlertType = MainHudAlertsController::AlertType;

constexpr std::string_view shopName = "Menu_IAP";
constexpr float mainButtonRest = 0.75F;
constexpr float mapMessageSeconds = 5;
constexpr float curtainOpeningSeconds = 0.75F;
/// Long enough for the decoration curtain to close and open again.
constexpr float curtainSeconds = 1.25F;

// Meant for Left and Right alone: Center and All would both give Left.
auto Opposite(MainHudController::CameraPoints side) {
    return side == Left ? Right : Left;
}

} // namespace

void MainHudController::Describe(Type<MainHudController>& type) {
    type.Field("mainButtonAnimator", &MainHudController::mainButtonAnimator)
        .Field("checklistAnimator", &MainHudController::checklistAnimator)
        .Field("mainButtonViewport", &MainHudController::mainButtonViewport)
        .Field("mainButtonGroup", &MainHudController::mainButtonGroup)
        .Field("decorTransition", &MainHudController::decorTransition)
        .Field("basicTransition", &MainHudController::basicTransition)
        .Field("currencyController", &MainHudController::currencyController)
        .Field("promote", &MainHudController::promote)
        .Field("adButton", &MainHudController::adButton)
        .Field("speedCookingButton", &MainHudController::speedCookingButton)
        .Field("decoration", &MainHudController::decoration)
        .Field("infoPopup", &MainHudController::infoPopup)
        .Field("leftArrow", &MainHudController::leftArrow)
        .Field("rightArrow", &MainHudController::rightArrow)
        .Field("IAPAlert", &MainHudController::IAPAlert)
        .Field("cameraMovementTime", &MainHudController::cameraMovementTime)
        .Field("questsPopup", &MainHudController::questsPopup)
        .Field("alerts", &MainHudController::alerts)
        .Field("mapButton", &MainHudController::mapButton)
        .Field("safeArea", &MainHudController::safeArea)
        .State("cameraPosition", &MainHudController::cameraPosition)
        .State("isMainButtonOpen", &MainHudController::isMainButtonOpen)
        .State("isRepairPopupOpen", &MainHudController::isRepairPopupOpen);
    type.Method("OnClickMainButton", &MainHudController::OnClickMainButton)
        .Method("OnClickChecklistButton", &MainHudController::OnClickChecklistButton)
        .Method("OnClickEmployeesButton", &MainHudController::OnClickEmployeesButton)
        .Method("OnClickCustomersButton", &MainHudController::OnClickCustomersButton)
        .Method("OnClickIngredientsButton", &MainHudController::OnClickIngredientsButton)
        .Method("OnClickRecipesButton", &MainHudController::OnClickRecipesButton)
        .Method("OnClickSettingsButton", &MainHudController::OnClickSettingsButton)
        .Method("OnClickCurrencyButton", &MainHudController::OnClickCurrencyButton)
        .Method("OnClickPromoteButton", &MainHudController::OnClickPromoteButton)
        .Method("OnClickCameraButton", &MainHudController::OnClickCameraButton)
        .Method("OnClickMap", &MainHudController::OnClickMap)
        .Method("OnClickLeftArrow", &MainHudController::OnClickLeftArrow)
        .Method("OnClickRightArrow", &MainHudController::OnClickRightArrow)
        .Method("CallModalPopupWithName", &MainHudController::CallModalPopupWithName);
}

void MainHudController::OnCreated() {
    ShowIAPAlert(false);
    // Keeping their local place, the arrows hold the same offsets, now measured from the safe
    // area.
    leftArrow->SetParent(safeArea, Keep::LocalPlace);
    rightArrow->SetParent(safeArea, Keep::LocalPlace);
    canvasGroup = Owner().Get<CanvasGroup>();
    if (!ZDTutorialManager::isTutorialFinished()) {
        HideArrows(All);
    }
    // The key is made per restaurant: a scene id of 3 reads "R3_SecondRoomEnabled".
    const std::string secondRoom = fmt::format("R{}_SecondRoomEnabled", NSceneManager::LastLoadedSceneId());
    if (SaveManager::GetPersistentVariable<bool>("Restaurants", secondRoom)) {
        // Held in pendingArrows so that a camera move before the delay is over cancels it.
        pendingArrows = StartRoutine(ShowArrowsAfterMove(Left));
    }
}

void MainHudController::OnFrame() {
    if (!Input::IsHeld(Key::Escape) || !ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    if (questsPopup->Opened()) {
        OnClickChecklistButton();
        // The panel already reads as closed for the rest of this frame, so the frame number is
        // what tells TakesBackKey that the press was spent here.
        backKeyFoldFrame = Time::FrameCount();
    }
    if (isMainButtonOpen) {
        ToggleMenu();
        backKeyFoldFrame = Time::FrameCount();
    }
}

bool MainHudController::TakesBackKey() const {
    // Works whether it is asked before or after OnFrame in the same frame: before, the panel still
    // reads as open, and after, the stamp matches.
    return questsPopup->Opened() || isMainButtonOpen || backKeyFoldFrame == Time::FrameCount();
}

void MainHudController::OnClickMainButton() {
    // For 0.75 seconds after an accepted tap further taps are dropped, so a quick double tap does
    // not fold the menu straight away again. The gate is on the button alone: FoldMenu and the
    // back key pass it by.
    if (!canTapMain) {
        return;
    }
    ToggleMenu();
    ZDTutorialManager::CallHideHandEvent();
    StartRoutine(RestMainButton());
}

Routine MainHudController::RestMainButton() {
    canTapMain = false;
    co_await RealSeconds(mainButtonRest);
    canTapMain = true;
}

void MainHudController::ToggleMenu() {
    // The flag flips first, and every step below reads the new state.
    SetMainButtonState(!isMainButtonOpen);
    if (isMainButtonOpen) {
        // Opening the menu puts out the badge on its button, while the badges on the entries
        // inside stay lit until their own screens are opened.
        alerts->ToggleAlert(AlertType::Menu, false);
    }
    mainButtonAnimator->SetTrigger(isMainButtonOpen ? "Enter" : "Exit");
    // The task list and the menu take turns: one is hidden while the other is open.
    ShowChecklist(!isMainButtonOpen);
    // The open menu covers the right arrow, which on a tall screen would peek out below it.
    if (isMainButtonOpen) {
        SetArrows(Right, false);
    } else {
        // Which arrows return depends on the room: with the camera in the right room it is the
        // left one alone.
        ShowCurrentArrows();
    }
}

void MainHudController::SetMainButtonState(bool open) {
    isMainButtonOpen = open;
    mainButtonViewport->SetTakesTaps(open);
    // Its screens too: a menu marked closed may still be seen for a moment, as when the hammer leaves it to the
    // decoration curtain to hide, and a screen opened from it then would stand over the decoration mode.
    if (const Ref<CanvasGroup> screens = mainButtonViewport->Owner().Get<CanvasGroup>()) {
        screens->SetInteractable(open);
    }
}

void MainHudController::OnClickChecklistButton() {
    isCheckListopen = !isCheckListopen;
    if (!checklistAnimator) {
        return;
    }
    // The popup has to be told as well as the flag, since OnFrame and TakesBackKey ask the popup
    // whether the list is open.
    questsPopup->SetOpened(isCheckListopen);
    if (isCheckListopen) {
        questsPopup->StartPopup();
    }
    checklistAnimator->SetTrigger(isCheckListopen ? "Enter" : "Exit");
}

void MainHudController::ShowChecklist(bool shown) {
    if (!ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    questsPopup->Owner().SetActive(shown);
    if (!shown) {
        // Its animator starts folded when it comes back.
        isCheckListopen = false;
        questsPopup->SetOpened(false);
    }
}

void MainHudController::FoldMenu() {
    if (isMainButtonOpen) {
        ToggleMenu();
    }
}

template <class Screen>
void MainHudController::OpenScreen(std::string_view name) {
    // The menu folds away behind a screen that it opened, rather than stand open beside it.
    FoldMenu();
    // This hides the arrows that the folding menu may just have brought back. If GetPopup gives an
    // empty Ref, nothing opens and the HUD stays live.
    PopUpInteraction(Orvik::PopUp()->GetPopup<Screen>(name));
}

// Unlike the customers, ingredients, recipes, settings and currency entries, this one also works
// in the middle of a tutorial, which is why it deals with the tutorial's hand and rating bar
// itself.
void MainHudController::OnClickEmployeesButton() {
    OpenScreen<PopupEmployeeManager>("Menu_EmployeeFull");
    // ResumeAfterPopups shows the rating again once no popup is left.
    ZDGameManager::Rating()->MainRatingUI()->Owner().SetActive(false);
    alerts->ClearAlert(AlertType::Outfit);
    ZDTutorialManager::CallHideHandEvent();
    if (const Ref<ZDTutorialManager> tutorial = ZDTutorialManager::Instance();
        tutorial && !ZDTutorialManager::IsFinishedOrIdle()) {
        tutorial->ToggleRatingBar(true);
    }
}

void MainHudController::OnClickCustomersButton() {
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        alerts->ClearAlert(AlertType::Client);
        OpenScreen<PopupClientsManager>("Menu_NEWClient");
    }
}

void MainHudController::OnClickIngredientsButton() {
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        // The count is saved at the tap, so what is on offer at this moment is what counts as
        // seen.
        alerts->ClearAlert(AlertType::Ingredient);
        OpenScreen<PopupIngredientsManager>("Menu_NEWIngredient");
    }
}

void MainHudController::OnClickRecipesButton() {
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        alerts->ClearAlert(AlertType::Recipe);
        OpenScreen<PopupRecipesManager>("Menu_Recipes");
    }
}

void MainHudController::OnClickSettingsButton() {
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        OpenScreen<PopupSettingsManager>("SettingsPopup");
    }
}

void MainHudController::OnClickCurrencyButton() {
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        OpenScreen<ModalWithClosePopup>(shopName);
        ShowIAPAlert(false);
    }
}

void MainHudController::OnClickPromoteButton() const {
    promote->PromotePressed();
}

void MainHudController::OnClickCameraButton() const {
    Log::Info("Camera");
}

void MainHudController::OnClickMap() {
    Log::Info("{} - OnClickMap", Owner().Name());
    infoPopup->ShowPopup("NewRestaurant_ComingUp");
    StartRoutine(infoPopup->WaitToClose(mapMessageSeconds));
    // The button rests for the same 5 seconds as the message stands, so a second tap cannot start
    // another wait on top of the first.
    StartRoutine(RestMapButton());
}

Routine MainHudController::RestMapButton() {
    mapButton->SetInteractable(false);
    co_await RealSeconds(mapMessageSeconds);
    mapButton->SetInteractable(true);
}

void MainHudController::PopUpInteraction(const Ref<ModalWithClosePopup>& popup) {
    if (!popup) {
        return;
    }
    EnableInteraction(false);
    // Set anew at each opening, because ShowIAPPopupWhenMissingCurrency gives the shop other
    // callbacks and those left from an earlier opening may not fit this one.
    popup->SetOnAccept({this, &MainHudController::CloseScreen});
    popup->SetonClose({this, &MainHudController::CloseScreen});
    Orvik::PopUp()->PushNavigationItem(popup);
}

void MainHudController::CallModalPopupWithName(const std::string& name) {
    OpenScreen<ModalWithClosePopup>(name);
}

void MainHudController::CloseScreen() {
    EnableInteraction(true);
    Orvik::PopUp()->PopNavigationItem();
}

void MainHudController::EnableInteraction(bool on) {
    // Has to come before ShowArrows, which reads this state. With `on` false the group is already
    // inert, so the arrows are hidden below and the request to show them is refused; with `on`
    // true they come back if the tutorial and the kitchen allow it.
    canvasGroup->SetInteractable(on);
    mainButtonGroup->SetAlpha(on ? 1 : 0);
    HideArrows(All);
    ShowArrows(All);
}

void MainHudController::ResumeAfterPopups() {
    canvasGroup->SetInteractable(true);
    mainButtonGroup->SetAlpha(1);
    // Chosen by room, so a HUD that wakes in a side room shows just the arrow that leads back.
    ShowCurrentArrows();
    // Undoes the hiding done by OnClickEmployeesButton, but leaves the rating alone while a
    // tutorial step or the kitchen is in charge of the screen.
    if (ZDTutorialManager::IsFinishedOrIdle() && !ZDGameManager::IsCookingStationOn()) {
        ZDGameManager::Rating()->MainRatingUI()->Owner().SetActive(true);
    }
}

// From the main room the left arrow leads to the left room, where the right arrow then leads back.
// In a side room either arrow leads to the main room, and after that both may show.
void MainHudController::FollowArrow(CameraPoints side) {
    ToolAudioManager::PlayEffect("SFX_NoIngredient");
    // Read before the move, because MoveCamera changes cameraPosition.
    const bool leavesMainRoom = cameraPosition == Center;
    if (leavesMainRoom) {
        GoToSideRoom(side);
    } else {
        GoToMainRoom();
    }
    // Started after the move, because MoveCamera stops whatever pendingArrows holds and would
    // cancel this routine too.
    pendingArrows = StartRoutine(ShowArrowsAfterMove(leavesMainRoom ? Opposite(side) : All));
}

Routine MainHudController::ShowArrowsAfterMove(CameraPoints side) {
    co_await RealSeconds(cameraMovementTime);
    ShowArrows(side);
}

void MainHudController::MoveCamera(CameraPoints room) {
    // Arrows still due from an earlier move would be those of a room the camera is now leaving.
    pendingArrows.Stop();
    cameraPosition = room;
    ZDGameManager::CameraMovement()->ChangeCamerasPosition(room, cameraMovementTime);
}

void MainHudController::GoToSideRoom(CameraPoints side) {
    MoveCamera(side);
    // The repair popup for a locked room is opened right after the move is ordered, without
    // waiting for cameraMovementTime.
    if (ZDGameManager::SideRoom()->IsLocked(side)) {
        ShowRepairPopup();
    }
}

void MainHudController::GoToMainRoom() {
    // The flag is already false when ClosePopup runs, so a call that came back here from the
    // closing popup would not close it a second time.
    if (std::exchange(isRepairPopupOpen, false) && popupRepair) {
        popupRepair->ReturnToMainRoom = false;
        popupRepair->ClosePopup();
    }
    MoveCamera(Center);
    ZDGameManager::Unlocks()->charactersToUnlock()->UnlockSavedCharacter();
}

// With the flag and the Ref both cleared, the next GoToMainRoom has no popup to close and just
// moves the camera.
void MainHudController::ForgetRepairPopup() {
    isRepairPopupOpen = false;
    popupRepair = nullptr;
}

void MainHudController::ShowRepairPopup() {
    // The Ref is kept so that GoToMainRoom can close the popup. The matching flag is not set here
    // but through SetIsRepairPopupOpen, and without it GoToMainRoom leaves the popup alone.
    popupRepair = Orvik::PopUp()->GetPopup<PopupRepairManager>("Popup_Repair");
    PopUpInteraction(popupRepair);
}

void MainHudController::ShowArrows(CameraPoints side) const {
    // Until OnCreated has fetched the canvas group there is none to ask, and that counts as live.
    const bool isInert = canvasGroup && !canvasGroup->IsInteractable();
    if (!isInert && ZDTutorialManager::isTutorialFinished() && !ZDGameManager::IsCookingStationOn()) {
        SetArrows(side, true);
    }
}

void MainHudController::ShowCurrentArrows() const {
    // In the main room both arrows are wanted; in the left room just the right one, which leads
    // back.
    ShowArrows(cameraPosition == Center ? All : Opposite(cameraPosition));
}

// Carries out the change without checks, so a call to show arrows belongs in ShowArrows. Center
// matches neither arrow and changes nothing.
void MainHudController::SetArrows(CameraPoints side, bool shown) const {
    if (side == Left || side == All) {
        leftArrow->SetActive(shown);
    }
    if (side == Right || side == All) {
        rightArrow->SetActive(shown);
    }
}

void MainHudController::CallParameter(const std::string& trigger) {
    Log::Info("{} - CallParameter, parameter: {}", Owner().Name(), trigger);
    decorTransition->Owner().SetActive(true);
    decorTransition->SetTrigger(trigger);
    // The arrows that the curtain's last opening was to bring back would come up under this move.
    curtainArrows.Stop();
    // Any trigger other than "Enter" is treated as the curtain opening.
    curtainArrows = StartRoutine(FollowCurtain(trigger == "Enter"));
}

bool MainHudController::IsDecorationCurtainActive() const {
    return decorTransition->Owner().IsActive();
}

Routine MainHudController::FollowCurtain(bool closing) {
    // By the end of the frame the menu or a closing screen has had its turn to show arrows, so the
    // hiding below has the last word.
    co_await EndOfFrame();
    if (closing) {
        HideArrows(All);
        co_return;
    }
    co_await RealSeconds(curtainOpeningSeconds);
    // The room and the conditions are read now rather than when the curtain began to move, so a
    // change during the 0.75 seconds is respected.
    ShowCurrentArrows();
}

void MainHudController::ShowIAPAlert(bool shown) const {
    IAPAlert->SetActive(shown);
}

void MainHudController::ShowIAPPopupWhenMissingCurrency(CurrencyType currency, int missing) const {
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    if (const Ref<ModalWithClosePopup> shop = popups->GetPopup<ModalWithClosePopup>(shopName)) {
        ShowIAPAlert(false);
        // A shop of another type still opens, but without the message about what was missing.
        if (const Ref<ZandoroIAPController> currencyShop = shop.As<ZandoroIAPController>()) {
            currencyShop->ShowShortfall(currency, missing);
        }
        // The shop is presented over the screen that is already open, so closing it must pop the
        // presented item alone. CloseScreen would wake the HUD while that screen still stands.
        const Callback<> close(popups.Get(), &PopupNavigationController::PopPresentedNavigationItem);
        shop->SetOnAccept(close);
        shop->SetonClose(close);
        popups->PresentNavigationItem(shop);
    }
}

void MainHudController::ShowIAPPopupWhenShortOf(Kestrune::Inventory::NStoreObject& store,
                                                const Ref<ProductObject>& product) const {
    // Paid like its price tag shows it: the catalogue's coins, or a balance of its own, which is cash.
    const CurrencyType currency = product && !product->defaultCurrency ? CurrencyType::Cash : CurrencyType::Coins;
    ShowIAPPopupWhenMissingCurrency(currency, store.Shortfall(product, 1));
}

void MainHudController::ShowAdButton() {
    // Noted before the checks, so the wish outlives an early return in decoration mode or the
    // kitchen. It is cleared once the button has been asked to show.
    canShowAdButton = true;
    if (decoration->isDecorationModeOn) {
        return;
    }
    if (!ZDGameManager::IsCookingStationOn()) {
        adButton->ShowIfPossible();
        canShowAdButton = false;
    } else if (!waitingToShowAdButton) {
        StartRoutine(ShowAdButtonAfterKitchen());
    }
}

Routine MainHudController::ShowAdButtonAfterKitchen() {
    waitingToShowAdButton = true;
    co_await Until([] { return !ZDGameManager::IsCookingStationOn(); });
    waitingToShowAdButton = false;
    // Goes through all the checks again, so if decoration mode is on by now the button is still
    // held back.
    ShowAdButton();
}

Routine MainHudController::ShowAdButtonDelayed() {
    co_await RealSeconds(curtainSeconds);
    ShowAdButton();
}

void MainHudController::ShowCurrencyUI() {
    StartRoutine(ShowCurrencyAfterCurtain());
}

Routine MainHudController::ShowCurrencyAfterCurtain() {
    co_await RealSeconds(curtainSeconds);
    // Looked up after the wait, since the tutorial may have come or gone in the meantime.
    if (const Ref<ZDTutorialManager> tutorial = ZDTutorialManager::Instance()) {
        tutorial->ShowCurrencyUI();
    }
}

// `on` speaks of the HUD, not of the kitchen: false when the player starts to cook, true when the
// kitchen closes.
void MainHudController::ToggleForCooking(bool on) {
    if (!on) {
        // Its animator starts folded when it comes back.
        SetMainButtonState(false);
    }
    // During the tutorial a step shows only some of the HUD, and the kitchen gives back no more than it took.
    const bool lesson = !ZDTutorialManager::isTutorialFinished();
    for (Object* part : {&mainButtonAnimator->Owner(), &currencyController->Owner(), &promote->Owner(),
                         speedCookingButton->AdButton().Get(), &adButton->Owner(), &decoration->Owner()}) {
        if (!on) {
            // A part that was already hidden is not noted. A second call with false therefore adds
            // nothing as long as the parts are still hidden, and the first list stands.
            if (part->IsActive()) {
                shownBeforeKitchen.push_back(part);
            }
            part->SetActive(false);
        } else {
            // If a lesson showed just the currency counter, just that comes back. Once the
            // tutorial is finished all six parts do, even if it finished while the kitchen was
            // open.
            part->SetActive(!lesson || shownBeforeKitchen.Contains(part));
        }
    }
    if (on) {
        shownBeforeKitchen.clear();
    }
    infoPopup->SetInKitchen(!on);
    ShowChecklist(on);
    if (on && !lesson) {
        // ShowArrows still refuses while IsCookingStationOn is true, so the kitchen has to count
        // as closed before this call for the arrows to return.
        ShowArrows(All);
    } else if (!on) {
        HideArrows(All);
    }
}

} // namespace Zandoro
