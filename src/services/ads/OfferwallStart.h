#pragma once

#include "shell/popups/ModalPopup.h"

namespace Zandoro {

/// Tells what the offerwall is. Closing it opens the wall; accepting only puts it away.
class OfferwallStart final : public ModalPopup {
public:
    static void Describe(Engine::Type<OfferwallStart>& type);

    /// Runs once, at the first close.
    void SetonClose(OpenCloseEvent callback) { _onCloseButton = std::move(callback); }
    void OnCloseButton();

private:
    void OnStarted() override;

    Engine::Ref<Engine::Button> _closeButton;
    OpenCloseEvent _onCloseButton;
};

} // namespace Zandoro
