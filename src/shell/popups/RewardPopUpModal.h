#pragma once

#include "framework/save/VariableBase.h"
#include "shell/popups/ModalPopup.h"

namespace Zandoro {

/// Shows an amount of cash, and pays it when it goes away or the game is closed on it.
class RewardPopUpModal final : public ModalPopup {
public:
    /// Told the amount just before it is paid; the variable is always null.
    using PayCallback = Engine::Callback<Kestrune::ZovodUzevodivo::VariableBase*, int>;

    static void Describe(Engine::Type<RewardPopUpModal>& type);

    /// Without a callback nothing is paid.
    void SetReward(PayCallback callback, int amount);
    /// Runs at the first press only.
    void SetonClose(OpenCloseEvent callback) { onCloseButton = std::move(callback); }

private:
    void OnStarted() override;
    void OnDeactivated() override;
    void OnQuit() override { Pay(); }
    void Pay();

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Label> rewardText;
    OpenCloseEvent onCloseButton;
    /// Still there once the callback's owner has gone: the player is paid all the same.
    std::optional<PayCallback> payCallback;
    int amountToPay = 0;
};

} // namespace Zandoro
