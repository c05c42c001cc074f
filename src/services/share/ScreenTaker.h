#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Grabs the screen, or a part of it, at the end of the frame. A part is clamped to the screen.
class ScreenTaker final : public Engine::Component {
public:
    using Taken = Engine::Callback<const Engine::Bitmap&>;

    static void Describe(Engine::Type<ScreenTaker>& /*type*/) {}
    /// The first one made.
    static Engine::Ref<ScreenTaker> Instance();

    void CaptureScreen(Taken taken);
    /// The interface element's rectangle, through the camera of its canvas.
    void CaptureRect(const Engine::Object& area, Taken taken);
    /// A rectangle in screen pixels, from the bottom left.
    void CaptureRect(Engine::Vec2 screenMinimum, Engine::Vec2 screenMaximum, Taken taken);

    /// The part of `screen` between the two corners, in pixels from the bottom left, clamped to it.
    static Engine::Bitmap Crop(const Engine::Bitmap& screen, Engine::Vec2 minimum, Engine::Vec2 maximum);

private:
    void OnCreated() override;
    Engine::Routine Capture(std::optional<std::pair<Engine::Vec2, Engine::Vec2>> area, Taken taken);
};

} // namespace Zandoro
