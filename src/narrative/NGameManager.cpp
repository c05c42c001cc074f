/*
 * Prepares the scene manager when the hub is created and passes scene changes on to it. The static
 * lookups go through one cached reference per run, and `CheckForSceneReload` compares the time
 * left for the current cast with zero to decide on a reload.
 */
#include "narrative/NGameManager.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "narrative/NSceneManager.h"
#include "narrative/NStageController.h"
#include "narrative/RuntimeData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

RunLocal<Ref<NGameManager>> instance;

} // namespace

void NGameManager::Describe(Type<NGameManager>& type) {
    type.Field("stageController", &NGameManager::stageController).Method("LoadSceneByID", &NGameManager::LoadSceneByID);
}

Ref<NGameManager> NGameManager::Instance() {
    return Scenes::FindCached(*instance);
}

Ref<NStageController> NGameManager::StageController() {
    return Instance() ? Instance()->stageController : nullptr;
}

void NGameManager::OnCreated() {
    NSceneManager::Initialize();
}

void NGameManager::LoadSceneByID(int id) {
    NSceneManager::ChangeToScene(id);
}

bool NGameManager::CheckForSceneReload() {
    using RuntimeData = NSceneController::RuntimeData;
    // Without initialized runtime data there is nothing to compare. One second left still gives
    // false; exactly zero, or less, reloads.
    if (!RuntimeData::Initialized() || RuntimeData::LeftTimeForGeneration() > TimeSpan()) {
        return false;
    }
    NSceneManager::ReloadCurrentScene();
    return true;
}

} // namespace Kestrune::NarrativeEngine
