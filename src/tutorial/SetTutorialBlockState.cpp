/*
 * Finishes or triggers the tutorial block with the configured key once the delay is over.
 */
#include "tutorial/SetTutorialBlockState.h"

#include "tutorial/TutorialManager.h"

namespace Zandoro {

void SetTutorialBlockState::Describe(Engine::Type<SetTutorialBlockState>& type) {
    type.Base<DelayedTutorialCommand>()
        .Field("key", &SetTutorialBlockState::key)
        .Field("state", &SetTutorialBlockState::state);
}

void SetTutorialBlockState::Act() {
    // Finishing hands the key straight to the manager, while a trigger for a key without a block
    // does nothing.
    if (state == BlockState::Finish) {
        TutorialManager::Finish(key);
    } else if (const TutorialBlock* step = TutorialManager::Block(key)) {
        step->Trigger();
    }
}

} // namespace Zandoro
