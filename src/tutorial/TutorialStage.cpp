/*
 * Adds or removes one activity of the current scene by its id. Both functions look first, so
 * bringing one that is there, removing one that is not, or calling without a scene does nothing.
 */
#include "tutorial/TutorialStage.h"

#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"

namespace Zandoro::TutorialStage {

using namespace Engine;

void Bring(int activityId) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (scene && !scene->GetGeneratedActivityControllerById(activityId)) {
        scene->LoadAcitivitiesWithoutTransition({activityId});
    }
}

void Remove(int activityId) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!scene) {
        return;
    }
    if (const Ref<NActivityController> activity = scene->GetGeneratedActivityControllerById(activityId)) {
        scene->UnloadActivities({activity});
    }
}

} // namespace Zandoro::TutorialStage
