#pragma once

#include "flowchart/dialogs/MenuDialog.h"

namespace Engine {
class Canvas;
}

namespace Kestrune::Storyflow {

/// The game's menu of dialogue choices. Where its canvas needs a camera, that is the main one. The choices stand aside
/// from the speaker whom the dialogue box points at, so that they never cover the portrait.
class OrvikMenuDialog final : public Flow::MenuDialog {
public:
    static void Describe(Engine::Type<OrvikMenuDialog>& type);

private:
    void OnActivated() override;
    void Wire(Engine::Button& button, const Option& option, Engine::Callback<> choose) override;

    Engine::Ref<Engine::Canvas> canvas;
    /// The column of choices, and how far it moves away from a speaker on either side, in design pixels.
    Engine::Ref<Engine::Object> options;
    float speakerClearance = 0;
};

} // namespace Kestrune::Storyflow
