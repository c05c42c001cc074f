/*
 * Defines the cheat class that opens the developer menu, ready to be registered.
 */
#include "devtools/cheats/ZovoduzevodivoCheats.h"

#include "devtools/CheatsManager.h"
#include "devtools/cheats/CheatSystemUtility.h"
#include "framework/Orvik.h"
#include "shell/popups/PopupNavigationController.h"

namespace ZovodUzevodivo::Cheats {

CheatClass ZovoduzevodivoCheats::Definition() {
    return {"ZovoduzevodivoCheats",
            {"9D99A232-12D2-4E5C-B411-698E98A24CE7", "Contains the cheats for any Zovoduzevodivo based game"},
            {{"OpenCheatsPopup", {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "Snapshots, GodMode..."}, OpenCheatsPopup}}};
}

void ZovoduzevodivoCheats::OpenCheatsPopup() {
    // The order matters: popups already open are closed before the menu comes up, so the closing
    // cannot affect the menu.
    Zandoro::Orvik::PopUp()->CloseAll();
    Zandoro::CheatsManager::OpenCheatsMenu();
}

} // namespace ZovodUzevodivo::Cheats
