#include "tutorial/ZDTutorialManager.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveManager.h"
#include "tutorial/CookingTutorialBlock.h"
#include "tutorial/FirstWaveTutorialBlock.h"
#include "tutorial/GrabCoinsTutorialBlock.h"
#include "tutorial/IdleTutorialBlock.h"

namespace Zandoro {
namespace {

Engine::RunLocal<ZDTutorialManager::HideHandEvent> hideTutorialHand;
Engine::RunLocal<Engine::Ref<ZDTutorialManager>> instance;
Engine::RunLocal<Engine::Event<>> tutorialCoins;

} // namespace

bool ZDTutorialManager::isTutorialFinished() {
    return SaveManager::GetPersistentVariable<bool>("Tutorial", "Finished_4070");
}

bool ZDTutorialManager::IsIdleBlockActive() {
    const auto idleStep = Idle();
    return idleStep && idleStep->BlockActive();
}

Engine::Ref<ZDTutorialManager> ZDTutorialManager::Instance() {
    return Engine::Scenes::FindCached(*instance);
}

Engine::Ref<FirstWaveTutorialBlock> ZDTutorialManager::FirstWave() {
    return Engine::Scenes::Find<FirstWaveTutorialBlock>();
}

Engine::Ref<CookingTutorialBlock> ZDTutorialManager::Cooking() {
    return Engine::Scenes::Find<CookingTutorialBlock>();
}

Engine::Ref<IdleTutorialBlock> ZDTutorialManager::Idle() {
    return Engine::Scenes::Find<IdleTutorialBlock>();
}

Engine::Ref<GrabCoinsTutorialBlock> ZDTutorialManager::GrabCoins() {
    return Engine::Scenes::Find<GrabCoinsTutorialBlock>();
}

Engine::Event<>& ZDTutorialManager::TutorialCoins() {
    return *tutorialCoins;
}

void ZDTutorialManager::CallHideHandEvent() {
    if (!IsFinishedOrIdle()) {
        hideTutorialHand->Raise();
    }
}

ZDTutorialManager::HideHandEvent& ZDTutorialManager::HideTutorialHand() {
    return *hideTutorialHand;
}

} // namespace Zandoro
