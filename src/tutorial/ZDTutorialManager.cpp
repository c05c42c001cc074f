#include "tutorial/ZDTutorialManager.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveManager.h"
#include "tutorial/IdleTutorialBlock.h"

namespace Zandoro {
namespace {

Engine::RunLocal<ZDTutorialManager::HideHandEvent> hideTutorialHand;

} // namespace

bool ZDTutorialManager::isTutorialFinished() {
    return SaveManager::GetPersistentVariable<bool>("Tutorial", "Finished_4070");
}

void ZDTutorialManager::CallHideHandEvent() {
    if (isTutorialFinished()) {
        return;
    }
    const auto idleStep = Engine::Scenes::Find<IdleTutorialBlock>();
    if (!idleStep || !idleStep->BlockActive()) {
        hideTutorialHand->Raise();
    }
}

ZDTutorialManager::HideHandEvent& ZDTutorialManager::HideTutorialHand() {
    return *hideTutorialHand;
}

} // namespace Zandoro
