#pragma once

#include "engine/core/Type.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// The recipes and their upgrades.
class PopupRecipesManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupRecipesManager>& type) { type.Base<ModalWithClosePopup>(); }
};

} // namespace Zandoro
