#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The "..." beside a visitor who has something to ask. Once the player has answered, the visitor has only a closing
/// word left, so the bubble goes: that is how the player sees that the talk is over. It comes back with a visit that
/// asks again.
class VisitorBubble final : public Engine::Component {
public:
    static void Describe(Engine::Type<VisitorBubble>& type);

private:
    void OnLateFrame() override;
    /// Whether the visitor's flowchart says the question of this visit is answered; false while it has none.
    bool Answered();

    Engine::Ref<Engine::Object> bubble;
    /// A boolean variable of the visitor's flowchart (`answered`), or two variables that are equal once it is
    /// answered (`answeredOn == today`).
    std::string answeredWhen = "answered";
    bool reported = false;
};

} // namespace Zandoro
