#pragma once

#include "flowchart/dialogs/DialogInput.h"
#include "flowchart/dialogs/SayDialog.h"
#include "flowchart/dialogs/Writer.h"

namespace Kestrune::Storyflow {

/// The base for rules, on a say dialog's object, on how fast each line is written.
class DialogPacingConfigurator : public Engine::Component {
public:
    /// Given the line as the player will read it, just before it is written.
    virtual void ConfigurePacing(const std::string& text) = 0;

protected:
    void OnCreated() override {
        sayDialog = Owner().Get<Flow::SayDialog>();
        dialogInput = Owner().Get<Flow::DialogInput>();
        writer = Owner().Get<Flow::Writer>();
    }

    Engine::Ref<Flow::SayDialog> sayDialog;
    Engine::Ref<Flow::DialogInput> dialogInput;
    Engine::Ref<Flow::Writer> writer;
};

} // namespace Kestrune::Storyflow
