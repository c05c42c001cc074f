#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

/// The banner that slides in at the top of the screen with a short message. It shows one at a time, and drops any that
/// comes meanwhile. On the floor it hangs under the counters, left of the chef; in the kitchen, which hides them, it
/// rises to the top edge, above the order balloons.
class PopupInfoController final : public Engine::Component {
public:
    static void Describe(Engine::Type<PopupInfoController>& type);

    /// Hidden unless a caller shows it.
    const Engine::Ref<Engine::Button>& CloseButton() const { return closeButton; }

    /// Whether a message is up, in which case another one is dropped.
    bool IsShown() const { return isEnabled; }
    void ShowPopup(const std::string& key);
    void SetText(const std::string& key) const;
    /// Leaves the banner up but empty, which shows as nothing until the next text.
    void ClearText() const;
    void HidePopup();
    /// Started on the caller, it hides whatever message is up by then.
    Engine::Routine WaitToClose(float seconds);
    /// Moves the banner to its place in the kitchen, or back to its place on the floor.
    void SetInKitchen(bool inKitchen);

private:
    void OnCreated() override;
    void SetShown(bool shown);
    void ShowFrame(bool shown) const;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::Button> closeButton;
    /// The strip and its bell: an empty strip would read as a message that failed to come.
    Engine::List<Engine::Ref<Engine::Object>> frame;
    /// Where the banner stands while the kitchen is open; the authored place is the floor's.
    Engine::Vec2 kitchenPosition;
    Engine::Vec2 floorPosition;
    bool isEnabled = false;
};

} // namespace Zandoro
