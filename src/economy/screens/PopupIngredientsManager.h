#pragma once

#include "engine/core/Type.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// The ingredients and their upgrades.
class PopupIngredientsManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupIngredientsManager>& type) { type.Base<ModalWithClosePopup>(); }
};

} // namespace Zandoro
