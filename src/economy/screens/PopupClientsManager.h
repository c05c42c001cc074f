#pragma once

#include "engine/core/Type.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// The album of customers.
class PopupClientsManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupClientsManager>& type) { type.Base<ModalWithClosePopup>(); }
};

} // namespace Zandoro
