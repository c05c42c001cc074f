#pragma once

#include "engine/core/Type.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// The staff and their outfits.
class PopupEmployeeManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupEmployeeManager>& type) { type.Base<ModalWithClosePopup>(); }
};

} // namespace Zandoro
