#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Zandoro {

/// The cross that follows one finger of the touch overlay, with its coordinates; it fades when the finger lifts.
class TouchPoint final : public Engine::Component {
public:
    static void Describe(Engine::Type<TouchPoint>& type);

    /// Puts the cross through a point given from the bottom left of a screen of twice the half sizes.
    void SetPoint(float halfWidth, float halfHeight, float x, float y, bool details);
    void SetCrossColor(Engine::Color color) const;
    void Desapair();
    bool IsVisible() const { return visible; }

private:
    void OnCreated() override;
    Engine::Routine FadeButton();

    /// The horizontal and the vertical line through the finger.
    Engine::Ref<Engine::Object> Line;
    Engine::Ref<Engine::Object> Pointer;
    Engine::Ref<Engine::Object> Text;
    bool visible = false;
    Engine::RoutineHandle Fade;
    Engine::Ref<Engine::CanvasGroup> CanvasG;
};

} // namespace Zandoro
