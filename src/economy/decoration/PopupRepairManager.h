#pragma once

#include "engine/core/Type.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// Offers the side room that the player is looking at.
class PopupRepairManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupRepairManager>& type) { type.Base<ModalWithClosePopup>(); }

    void ClosePopup() { ModalWithClosePopup::OnCloseButton(); }
    void Close() override;

    /// Whether closing it takes the camera back.
    bool ReturnToMainRoom = true;

private:
    void OnActivated() override;
};

} // namespace Zandoro
