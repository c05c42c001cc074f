#pragma once

#include "devtools/cheats/CheatDefinition.h"

namespace ZovodUzevodivo::Cheats {

/// The cheats that have nothing to do with this particular game.
struct ZovoduzevodivoCheats : CheatDefinition {
    static CheatClass Definition();

    /// How a server's answer opens the developer popup on a device.
    static void OpenCheatsPopup();
};

} // namespace ZovodUzevodivo::Cheats
