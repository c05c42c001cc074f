#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// The settings screen. However it is closed, it gives the HUD back to the player.
class PopupSettingsManager final : public ModalWithClosePopup {
public:
    void Close() override;
};

} // namespace Zandoro
