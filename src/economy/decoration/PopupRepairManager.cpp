#include "economy/decoration/PopupRepairManager.h"

#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

void PopupRepairManager::OnActivated() {
    ReturnToMainRoom = true;
    ZDGameManager::MainHud()->SetIsRepairPopupOpen(true);
    ModalWithClosePopup::OnActivated();
}

void PopupRepairManager::Close() {
    const Engine::Ref<MainHudController> hud = ZDGameManager::MainHud();
    hud->SetIsRepairPopupOpen(false);
    hud->EnableInteraction(true);
    if (ReturnToMainRoom) {
        hud->GoToMainRoom();
    }
    ModalWithClosePopup::Close();
}

} // namespace Zandoro
