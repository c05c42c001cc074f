/*
 * Adds a cancel answer to the alert popup: a tap on the button runs the opener's callback, and
 * closing is left to that callback.
 */
#pragma once

#include "shell/popups/AlertPopup.h"

namespace Zandoro {

/// A question with two answers.
class ConfirmationPopup : public AlertPopup {
public:
    static void Describe(Engine::Type<ConfirmationPopup>& type);

    const Engine::Ref<Engine::Label>& CancelTitle() const { return cancelTitle; }
    void SetOnCancel(OpenCloseEvent callback) { onCancelButton = std::move(callback); }

protected:
    void OnStarted() override;

private:
    // May be empty; then no tap runs onCancelButton.
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Label> cancelTitle;
    OpenCloseEvent onCancelButton;
};

} // namespace Zandoro
