/*
 * Switches the HUD's interaction back on, if there is a HUD, before the usual closing.
 */
#include "shell/popups/PopupSettingsManager.h"

#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

void PopupSettingsManager::Close() {
    if (const auto hud = ZDGameManager::MainHud()) {
        hud->EnableInteraction(true);
    }
    ModalWithClosePopup::Close();
}

} // namespace Zandoro
