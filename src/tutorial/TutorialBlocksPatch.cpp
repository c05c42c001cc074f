/*
 * Clears the flags of the early steps in the registry, so that the chain starts again from
 * FirstWave. After either case FirstWave is unfinished, so a second call returns at the first
 * test.
 */
#include "tutorial/TutorialBlocksPatch.h"

#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "tutorial/TutorialManager.h"

namespace Zandoro {

void TutorialBlocksPatch::Rewind() {
    using enum TutorialKeys;
    if (!TutorialManager::Finished(FirstWave)) {
        return;
    }
    if (!TutorialManager::Finished(Cooking)) {
        Engine::Log::Info("***** ooking is not finished, reset to FirstWave");
        TutorialManager::Reset(FirstWave);
        TutorialManager::SetState(Cooking, TutorialBlockStateType::Triggered, false);
    }
    // With Cooking finished but GrabCoins not, both earlier blocks lose their finished flag and
    // are played again.
    if (!TutorialManager::Finished(GrabCoins)) {
        Engine::Log::Info("***** GrabCoins is not finished, reset to FirstWave");
        TutorialManager::Reset(FirstWave);
        TutorialManager::Reset(Cooking);
        TutorialManager::SetState(GrabCoins, TutorialBlockStateType::Triggered, false);
        SaveManager::SetPersistentVariable("Tutorial", "canTakeCoins", false);
    }
}

} // namespace Zandoro
