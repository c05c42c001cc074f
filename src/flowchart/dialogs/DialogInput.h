#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Object.h"

namespace Engine {
class Graphic;
}

namespace Flow {

class Writer;

/// Hands taps on a say dialog to its writer. While a line is open, a tap anywhere on the screen counts.
class DialogInput final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<DialogInput>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    /// Covers the screen.
    Engine::Ref<Engine::Graphic> tapCatcher;
    /// Shown while the next tap would end the line.
    Engine::Ref<Engine::Object> continueMark;
    Engine::Ref<Writer> writer;
};

} // namespace Flow
