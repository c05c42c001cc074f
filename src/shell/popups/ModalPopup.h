#pragma once

#include "shell/popups/NavigationItem.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

/// A popup that is heard coming and going, with an optional accept button.
class ModalPopup : public NavigationItem {
public:
    static void Describe(Engine::Type<ModalPopup>& type);

    // Empty, with a warning, when the template has no such label.
    const Engine::Ref<Engine::Label>& Title() const;
    const Engine::Ref<Engine::Label>& Message() const;

    void SetOnAccept(OpenCloseEvent callback) { onAcceptButton = std::move(callback); }
    virtual void OnAcceptButton() { onAcceptButton(); }

protected:
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    Engine::Ref<Engine::Button> acceptButton;
    OpenCloseEvent onAcceptButton;

private:
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> message;
    std::string openSFX = "MENU_OPEN";
    std::string closeSFX = "MENU_CLOSE";
};

} // namespace Zandoro
