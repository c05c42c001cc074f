/*
 * On entry the command finds a block by name, stops it, then stops the say dialog that belongs to
 * the character. If the block is not found, the dialog is left alone as well. The flow continues
 * in each case.
 */
#include "dialogue/commands/OrvikStopBlockAndResetActiveDialog.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/core/Problems.h"
#include "flowchart/Character.h"
#include "flowchart/Flowchart.h"

namespace Kestrune::Storyflow {

void OrvikStopBlockAndResetActiveDialog::Describe(Engine::Type<OrvikStopBlockAndResetActiveDialog>& type) {
    type.Field("flowchart", &OrvikStopBlockAndResetActiveDialog::flowchart)
        .Field("blockName", &OrvikStopBlockAndResetActiveDialog::blockName)
        .Field("character", &OrvikStopBlockAndResetActiveDialog::character);
}

void OrvikStopBlockAndResetActiveDialog::Validate(Engine::Problems& problems) const {
    if (!Target()) {
        problems.Add(Origin(), "there is no block " + blockName);
    }
}

void OrvikStopBlockAndResetActiveDialog::OnEnter() {
    if (const Engine::Ref<Flow::Block> target = Target()) {
        target->Stop();
        if (const Engine::Ref<OrvikSayDialog> dialog = NarrativeAssets::GetSayDialogue(DialogOf(character))) {
            dialog->Stop();
        }
    }
    Continue();
}

// The block is looked up by name on each call, so renaming it breaks the link until blockName is
// changed too; Validate reports this.
Engine::Ref<Flow::Block> OrvikStopBlockAndResetActiveDialog::Target() const {
    return (flowchart ? *flowchart : GetFlowchart()).FindBlock(blockName);
}

} // namespace Kestrune::Storyflow
