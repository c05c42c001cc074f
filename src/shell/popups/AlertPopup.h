/*
 * Declares a popup whose texts callers fill in through the label accessors, while one stored
 * callback answers its button.
 */
#pragma once

#include "shell/popups/NavigationItem.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

/// A message with one button.
class AlertPopup : public NavigationItem {
public:
    static void Describe(Engine::Type<AlertPopup>& type);

    const Engine::Ref<Engine::Label>& Title() const { return title; }
    const Engine::Ref<Engine::Label>& Message() const { return message; }
    const Engine::Ref<Engine::Label>& AcceptTitle() const { return acceptTitle; }
    // Replaces the earlier callback instead of adding to it, so a reused popup keeps the last one
    // until this is called again.
    void SetOnAccept(OpenCloseEvent callback) { onAcceptButton = std::move(callback); }

protected:
    void OnStarted() override;

    Engine::Ref<Engine::Button> acceptButton;

private:
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::Label> acceptTitle;
    OpenCloseEvent onAcceptButton;
};

} // namespace Zandoro
