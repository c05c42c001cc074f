#pragma once

#include "dialogue/dialogs/OrvikSayDialog.h"

namespace Flow {
enum class WriterState;
}

namespace Kestrune::Storyflow {

class OrvikStoryflowGlintPlayer;

/// The dialogue box whose text a typewriter types. It keeps that typewriter in step with its own writer, and has no
/// voice-over.
class OrvikGlintSayDialog final : public OrvikSayDialog {
public:
    static void Describe(Engine::Type<OrvikGlintSayDialog>& type);

    void Say(Flow::Line line) override;

private:
    void OnCreated() override;
    void OnWriterState(Flow::WriterState state);

    Engine::Ref<OrvikStoryflowGlintPlayer> typewriter;
};

} // namespace Kestrune::Storyflow
