#include "flowchart/dialogs/DialogInput.h"

#include "flowchart/dialogs/Writer.h"

namespace Flow {

void DialogInput::Describe(Engine::Type<DialogInput>& type) {
    type.Field("tapCatcher", &DialogInput::tapCatcher).Field("continueMark", &DialogInput::continueMark);
}

void DialogInput::OnPointerClick(const Engine::PointerEvent&) {
    writer->OnNextLineEvent();
}

void DialogInput::OnCreated() {
    writer = Owner().Get<Writer>();
}

void DialogInput::OnLateFrame() {
    tapCatcher->SetTakesTaps(writer->IsWriting());
    continueMark->SetActive(writer->IsWaitingForInput());
}

} // namespace Flow
