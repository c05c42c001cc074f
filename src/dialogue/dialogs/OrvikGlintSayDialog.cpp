/*
 * Ties a say dialog to a typewriter: the writer's state changes start and reset it, and each line
 * loses its voice-over clip before the base class gets it.
 */
#include "dialogue/dialogs/OrvikGlintSayDialog.h"

#include "dialogue/dialogs/OrvikStoryflowGlintPlayer.h"
#include "flowchart/dialogs/Writer.h"

namespace Kestrune::Storyflow {

void OrvikGlintSayDialog::Describe(Engine::Type<OrvikGlintSayDialog>& type) {
    type.Base<OrvikSayDialog>().Field("typewriter", &OrvikGlintSayDialog::typewriter);
}

void OrvikGlintSayDialog::Say(Flow::Line line) {
    line.voiceOverClip = nullptr;
    OrvikSayDialog::Say(std::move(line));
}

void OrvikGlintSayDialog::OnCreated() {
    OrvikSayDialog::OnCreated();
    GetWriter().stateChanged.Add(this, &OrvikGlintSayDialog::OnWriterState);
}

// Any state other than Start ends the typing flag. The finished flag is left alone by the reset
// and cleared only by the next start.
void OrvikGlintSayDialog::OnWriterState(Flow::WriterState state) {
    if (state == Flow::WriterState::Start) {
        typewriter->OnStartStoryflowTypewriter();
    } else {
        typewriter->ResetTypewriter();
    }
}

} // namespace Kestrune::Storyflow
