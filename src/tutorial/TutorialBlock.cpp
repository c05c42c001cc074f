/*
 * Moves a block from untouched to triggered to finished, and keeps that progress in two saved
 * booleans. The object holds no copy of them: queries read the save and setters write it, so the
 * methods can be const. Flags change before events are raised, so handlers see the new state.
 */
#include "tutorial/TutorialBlock.h"

#include <fmt/core.h>

#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"
#include "tutorial/TutorialManager.h"

namespace Zandoro {

// The id is the key's number: Triggered for Cooking gives "Triggered_1344". Renumbering a key
// loses its saved progress.
std::string TutorialBlock::State::SaveKey() const {
    return fmt::format("{}_{}", Engine::EnumName(type), id);
}

bool TutorialBlock::State::IsDeclared() const {
    return SaveManager::ExistPersistentVariable("Tutorial", SaveKey());
}

TutorialBlock::State::operator bool() const {
    return SaveManager::GetPersistentVariable<bool>("Tutorial", SaveKey());
}

void TutorialBlock::State::Set(bool value) const {
    SaveManager::SetPersistentVariable("Tutorial", SaveKey(), value);
}

void TutorialBlock::Describe(Engine::Type<TutorialBlock>& type) {
    type.Field("key", &TutorialBlock::key)
        .Field("name", &TutorialBlock::name)
        .Field("blockFinishedForTrigger", &TutorialBlock::blockFinishedForTrigger);
}

bool TutorialBlock::CanTrigger() const {
    return !Triggered() && !Finished() &&
           (blockFinishedForTrigger == TutorialKeys::None || TutorialManager::Finished(blockFinishedForTrigger));
}

bool TutorialBlock::Trigger(const Engine::Callback<>& triggered) const {
    if (!CanTrigger()) {
        return false;
    }
    SetTriggered(true);
    triggered();
    onTrigger.Raise();
    return true;
}

// Forcing skips both flags, so a block that never began, or has already finished, still raises
// onFinish.
bool TutorialBlock::Finish(bool force) const {
    if (!force && !CanFinish()) {
        return false;
    }
    SetTriggered(false);
    SetFinished(true);
    onFinish.Raise();
    return true;
}

} // namespace Zandoro
