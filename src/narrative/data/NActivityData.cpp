/*
 * Names the fields an activity is described by and fetches its controller templates: the common
 * one that a tool starts from, and the activity's own, loaded on first use and then kept. `scene`
 * is not among the fields; `NSceneData` is a friend and can set it.
 */
#include "narrative/data/NActivityData.h"

#include "engine/assets/Assets.h"
#include "narrative/NActivityController.h"
#include "narrative/authoring/CreationInfo.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NActivityData::Describe(Engine::Type<NActivityData>& type) {
    type.Field("id", &NActivityData::id)
        .Field("dataName", &NActivityData::dataName)
        .Field("focusSettings", &NActivityData::focusSettings)
        .Field("exclusions", &NActivityData::exclusions)
        .Field("activityControllerPrefabPathInResources", &NActivityData::activityControllerPrefabPathInResources)
        .Field("interactable", &NActivityData::interactable)
        .Field("showInteractionIcon", &NActivityData::showInteractionIcon)
        .Field("focusZoomPercent", &NActivityData::focusZoomPercent)
        .Field("focusAxis", &NActivityData::focusAxis)
        .Field("focusResetAxis", &NActivityData::focusResetAxis);
}

Ref<NActivityController> NActivityData::TemplatePrefab() {
    return Assets::Load<NActivityController>(TemplatePrefabPathInResourcesFolder);
}

std::string NActivityData::FullDataName() const {
    return fmt::format("({0}) {1}", id, dataName);
}

Ref<NActivityController> NActivityData::ActivityController() const {
    // An empty result does not count as cached, so a template that failed to load is tried again
    // on the next call.
    if (!runtimeCachedActivityController) {
        runtimeCachedActivityController = Assets::Load<NActivityController>(activityControllerPrefabPathInResources);
    }
    return runtimeCachedActivityController;
}

NRequiredActivityInfo NBasicActivityData::RequiredSubclassInfo() const {
    // `Type()` takes its answer from the kind given here.
    return ActivityInfoOf<NBasicActivityData>(NActivityType::Basic);
}

} // namespace Kestrune::NarrativeEngine
