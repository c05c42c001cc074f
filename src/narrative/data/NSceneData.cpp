/*
 * Ties a scene record to its parts, derives its folder paths from its id, and checks its content.
 * After loading, OnLoaded points the controller, the objects and the activities back at the scene.
 * Validate then reports a missing controller, repeated activity ids, ids outside the scene's range
 * and templates that do not refer back to their activity. Problems are collected rather than
 * thrown, so one pass can report several.
 */
#include "narrative/data/NSceneData.h"

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneObject.h"
#include "narrative/authoring/CreationInfo.h"
#include "narrative/authoring/ResourcePaths.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NSceneData::Describe(Engine::Type<NSceneData>& type) {
    type.Field("id", &NSceneData::id)
        .Field("dataName", &NSceneData::dataName)
        .Field("runtimeData", &NSceneData::runtimeData)
        .Field("blocksBetweenSeedRegeneration", &NSceneData::blocksBetweenSeedRegeneration)
        .Field("ownerRegion", &NSceneData::ownerRegion)
        .Field("randomizable", &NSceneData::randomizable)
        .Field("exclusions", &NSceneData::exclusions)
        .Field("sceneObjects", &NSceneData::sceneObjects)
        .Field("cameraSettings", &NSceneData::cameraSettings)
        .Field("sceneController", &NSceneData::sceneController)
        .Field("sceneRootObjects", &NSceneData::sceneRootObjects)
        .Field("editorSceneActivitiesController", &NSceneData::editorSceneActivitiesController)
        .Field("activities", &NSceneData::activities);
}

/// Whatever a scene lists belongs to it, so content need not say that twice.
void NSceneData::OnLoaded() {
    // The lambda is generic because the controller, the scene objects and the root objects are
    // different types that share a sceneData member. Empty references are skipped.
    const auto adopt = [this](const auto& part) {
        if (part) {
            part->sceneData = this;
        }
    };
    adopt(sceneController);
    std::ranges::for_each(sceneObjects, adopt);
    std::ranges::for_each(sceneRootObjects, adopt);
    // Activities keep their scene in a member with another name, so adopt cannot serve them.
    for (const Ref<NActivityData>& activity : activities) {
        if (activity) {
            activity->scene = this;
        }
    }
}

int NSceneData::GetIdFromSceneName(std::string_view name) {
    // For "012_Ramen" this takes "012", and the result is 12. Without a "_", find gives npos and
    // substr returns the whole name, which the next test recognises and turns into -1.
    const std::string_view digits = name.substr(0, name.find('_'));
    if (digits == name || !Text::IsDigits(digits)) {
        return -1;
    }
    // Digits that still cannot be parsed are logged and give 0, not -1, so the two failures can be
    // told apart.
    const std::optional<int> parsed = Numbers::ParseDigits(digits);
    if (!parsed) {
        Log::Error("Cannot parse the id of this scene, check naming.");
    }
    return parsed.value_or(0);
}

// Pads with zeros: 7 becomes "007", while 1234 stays "1234". The folder paths are built from this
// text, so changing the width would point them at other folders.
std::string NSceneData::IdString() const {
    return fmt::format("{:03}", id);
}

ActivityList NSceneData::FindActivitiesOfSystemType(const TypeInfo& systemType) const {
    // Works on a copy, so the scene's own list keeps all its activities. Classes are told apart by
    // the address of their TypeInfo, which is what makes the match exact.
    ActivityList found = activities;
    std::erase_if(found, [&](const Ref<NActivityData>& activity) { return &activity->Description() != &systemType; });
    return found;
}

std::string NSceneData::RootFolderPathInResources() const {
    // Scene 7 gives "Prefabs/ActivityScenes/Scene (007)".
    return Text::Format(RootFolderPathFormatInResources, IdString());
}

std::string NSceneData::RootFolderFullPath() const {
    return ResourcesFolderPath(RootFolderPathInResources()).FullPath();
}

std::string NSceneData::SceneObjectsFolderFullPath() const {
    return ResourcesFolderPath(SceneObjectsFolderPathInResourcesFolder()).FullPath();
}

std::string NSceneData::ActivityPrefabsFolderFullPath() const {
    return ResourcesFolderPath(ActivityPrefabsFolderPathInResourcesFolder()).FullPath();
}

void NSceneData::Validate(Problems& problems) const {
    if (!sceneController) {
        problems.Add(Origin(), "a scene needs a sceneController");
    }
    ActivityIds ids;
    for (const Ref<NActivityData>& activity : activities) {
        if (!activity) {
            continue;
        }
        // The check comes before the id is added, or every activity would clash with itself. The
        // problem is reported at the later activity, not at the first one to use the id.
        if (ids.Contains(activity->Id())) {
            problems.Add(activity->Origin(), fmt::format("another activity has the id {}", activity->Id()));
        }
        ids.push_back(activity->Id());
        ValidateActivity(*activity, problems);
    }
}

void NSceneData::ValidateActivity(const NActivityData& activity, Problems& problems) const {
    // Integer division drops the last three digits: 12034 gives 12, so it belongs to scene 12 and
    // would be reported in scene 13. Lookup by id depends on this, because it searches only the
    // scene that the thousands name.
    if (activity.Id() / NActivityData::idsPerScene != id) {
        problems.Add(activity.Origin(), fmt::format("the ids of scene {0} run from {0}000 to {0}999", id));
    }
    const Ref<NActivityController> controller = activity.ActivityController();
    // The link has to hold in both directions. A template copied from another activity still
    // carries a controller, but its data would be the other record.
    if (!controller || controller->Data() != &activity) {
        problems.Add(activity.Origin(), "its template must carry an NActivityController whose data is this activity");
    }
}

// NSceneUtility files this class under the Basic kind by asking a sample for this answer.
NRequiredSceneInfo NBasicSceneData::RequiredSubclassInfo() const {
    return {&TypeOf<NBasicSceneData>(), NSceneType::Basic, &TypeOf<NSceneAssetCreationInfo>()};
}

} // namespace Kestrune::NarrativeEngine
