#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// Asks the player to rate the game: now, later, or never.
class RateMeUI final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<RateMeUI>& type);

    const Engine::Ref<Engine::Button>& RemindMeLaterButton() const { return remindMeLaterButton; }
    const Engine::Ref<Engine::Button>& RateItButton() const { return rateItButton; }
    const Engine::Ref<Engine::Button>& DontShowAgainButton() const { return dontShowAgainButton; }

private:
    Engine::Ref<Engine::Button> remindMeLaterButton;
    Engine::Ref<Engine::Button> rateItButton;
    Engine::Ref<Engine::Button> dontShowAgainButton;
};

} // namespace Zandoro
