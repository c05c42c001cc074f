#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Object.h"

namespace Engine {
class Graphic;
}

namespace Flow {

class Writer;

/// Hands taps on a say dialog to its writer. While a line is open, a tap anywhere on the screen counts. A line that
/// lets taps through also hands a tap beside its box on to whatever takes it under the box, and then ends at once.
class DialogInput final : public Engine::Component,
                          public Engine::PointerDownHandler,
                          public Engine::PointerUpHandler,
                          public Engine::PointerClickHandler,
                          public Engine::TapPasser {
public:
    static void Describe(Engine::Type<DialogInput>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    bool PassesTapOn(const Engine::Object& hit) const override;

private:
    void OnCreated() override;
    void OnLateFrame() override;
    /// What takes a tap at that point under the dialog, if anything does.
    Engine::Ref<Engine::Object> TakerUnder(Engine::Vec2 point) const;
    template <class Handler>
    void PassOn(void (Handler::*method)(const Engine::PointerEvent&), Engine::PointerEvent event) const;

    /// Covers the screen.
    Engine::Ref<Engine::Graphic> tapCatcher;
    /// Shown while the next tap would end the line.
    Engine::Ref<Engine::Object> continueMark;
    Engine::Ref<Writer> writer;
    /// What the press under way was handed on to.
    Engine::Ref<Engine::Object> passedTo;
};

} // namespace Flow
