#include "tutorial/ZDTutorialManager.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveManager.h"
#include "tutorial/IdleTutorialBlock.h"

namespace Zandoro {
namespace {

Engine::RunLocal<ZDTutorialManager::HideHandEvent> hideTutorialHand;
Engine::RunLocal<Engine::Ref<ZDTutorialManager>> instance;

} // namespace

bool ZDTutorialManager::isTutorialFinished() {
    return SaveManager::GetPersistentVariable<bool>("Tutorial", "Finished_4070");
}

bool ZDTutorialManager::IsIdleBlockActive() {
    const auto idleStep = Engine::Scenes::Find<IdleTutorialBlock>();
    return idleStep && idleStep->BlockActive();
}

Engine::Ref<ZDTutorialManager> ZDTutorialManager::Instance() {
    return Engine::Scenes::FindCached(*instance);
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
