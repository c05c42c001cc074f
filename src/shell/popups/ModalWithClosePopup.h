#pragma once

#include "shell/popups/ModalPopup.h"

namespace Zandoro {

/// A modal popup with a close button in its corner: the base of every management screen.
class ModalWithClosePopup : public ModalPopup {
public:
    static void Describe(Engine::Type<ModalWithClosePopup>& type);

    void SetonClose(OpenCloseEvent callback) { onCloseButton = std::move(callback); }
    virtual void OnCloseButton() { onCloseButton(); }

protected:
    void OnStarted() override;

    Engine::Ref<Engine::Button> closeButton;
    OpenCloseEvent onCloseButton;
};

} // namespace Zandoro
