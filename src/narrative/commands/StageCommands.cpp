/*
 * Carries out the dialogue commands that bring activities on stage, hide them or ask whether they
 * are there. Changes of scene go through `NSceneManager`, while questions about one activity go
 * through `Shown`, which asks the current scene and not the database. The commands continue at
 * once whether or not they had an effect, so an unknown id or a missing scene does not hold up the
 * dialogue.
 */
#include "narrative/commands/StageCommands.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneManager.h"
#include "narrative/RuntimeData.h"
#include "narrative/data/NActivityDatabase.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

using WaitActivity = NSceneController::RuntimeData::OverwrittenWaitActivity;

/// Empty when the activity is not on stage.
Ref<NActivityController> Shown(int activityId) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    return scene ? scene->GetGeneratedActivityControllerById(activityId) : nullptr;
}

} // namespace

void CallActivity::Describe(Type<CallActivity>& type) {
    type.Field("activityID", &CallActivity::activityID, NActivityDatabase::activityId)
        .Field("keepActivities", &CallActivity::keepActivities);
}

void CallActivity::OnEnter() {
    const Ref<NActivityData> first =
        activityID.empty() ? nullptr : NActivityDatabase::ExpectActivity(activityID.front());
    // The first id decides the scene for the whole list. If it is unknown, or there is no current
    // scene, nothing is loaded.
    if (const Ref<NSceneController> current = NSceneManager::CurrentScene(); current && first) {
        Call(first->Scene()->Id(), *current);
    }
    Continue();
}

// `keepActivities` counts only when the wanted scene is the current one; a change of scene ignores
// it.
void CallActivity::Call(int sceneId, NSceneController& current) const {
    if (sceneId != current.SceneData()->Id()) {
        NSceneManager::ChangeToScene(sceneId, activityID);
    } else if (keepActivities) {
        current.LoadActivitiesWithoutReload(activityID);
    } else {
        NSceneManager::ReloadCurrentScene(activityID);
    }
}

// Uses the lookup that logs nothing, so an unknown first id just reads "<None>". With several ids,
// the scene and region shown are still those of the first.
std::string CallActivity::GetSummary() const {
    const Ref<NActivityData> first =
        activityID.empty() ? nullptr : NActivityDatabase::GetActivityById(activityID.front());
    if (!first) {
        return "<None>";
    }
    return fmt::format(R"("{}" of the scene "{}" "{}" Region)",
                       activityID.Count() > 1 ? "<Multiple activities>" : first->DataName(), first->Scene()->DataName(),
                       EnumName(first->Scene()->OwnerRegion()));
}

void CallWaitActivity::Describe(Type<CallWaitActivity>& type) {
    type.Field("activityID", &CallWaitActivity::activityID, NActivityDatabase::activityId)
        .Field("TimeSpan", &CallWaitActivity::timeSpan);
}

void CallWaitActivity::OnEnter() {
    // The id is -1 until a script sets it; testing the sign first keeps an unset id from being
    // logged as an error.
    if (activityID >= 0 && NActivityDatabase::ExpectActivity(activityID)) {
        // Stored before the reload, so that it is already in place when the scene loads again.
        WaitActivity::Overwrite(activityID, timeSpan);
        NSceneManager::ReloadCurrentScene();
    }
    Continue();
}

void ResetOverwrittenWaitActivity::Describe(Type<ResetOverwrittenWaitActivity>& type) {
    type.Field("activityId", &ResetOverwrittenWaitActivity::activityId);
}

void ResetOverwrittenWaitActivity::OnEnter() {
    WaitActivity::ResetData();
    Continue();
}

void HideActivity::Apply(NActivityData& activity) {
    if (const Ref<NActivityController> shown = Shown(activity.Id())) {
        // Switches the object off; the scene is not asked to drop its controller.
        shown->Owner().SetActive(false);
    }
}

void CheckIfExistActivity::Describe(Type<CheckIfExistActivity>& type) {
    type.Field("activityId", &CheckIfExistActivity::activityId, NActivityDatabase::activityId)
        .Field("sourceVariable", &CheckIfExistActivity::sourceVariable);
}

void CheckIfExistActivity::OnEnter() {
    // An id that the database does not know is no error here: it counts as not on stage.
    const bool exists = bool(Shown(activityId));
    sourceVariable->SetValue(exists);
    Log::Info("<color=orange>::: existActivity:::</color> {}", Text::Of(exists));
    Continue();
}

void CheckActivityInScene::Describe(Type<CheckActivityInScene>& type) {
    type.Field("activityIDToCheck", &CheckActivityInScene::activityIDToCheck, NActivityDatabase::activityId)
        .Field("existVariable", &CheckActivityInScene::existVariable);
}

void CheckActivityInScene::OnEnter() {
    if (const auto answer = existVariable.As<Flow::BooleanVariable>()) {
        answer->SetValue(bool(Shown(activityIDToCheck)));
    }
    Continue();
}

} // namespace Kestrune::NarrativeEngine
