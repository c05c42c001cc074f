#pragma once

#include "flowchart/dialogs/MenuDialog.h"

namespace Engine {
class Canvas;
}

namespace Kestrune::Storyflow {

/// The game's menu of dialogue choices. Where its canvas needs a camera, that is the main one.
class OrvikMenuDialog final : public Flow::MenuDialog {
public:
    static void Describe(Engine::Type<OrvikMenuDialog>& type);

private:
    void OnActivated() override;
    void Wire(Engine::Button& button, const Option& option, Engine::Callback<> choose) override;

    Engine::Ref<Engine::Canvas> canvas;
};

} // namespace Kestrune::Storyflow
