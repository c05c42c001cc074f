/*
 * Holds what a tool fills in to make a new activity or scene, and builds the record that ties an
 * activity class to its kind and to the creation info it needs. An activity's info embeds a
 * controller info, whose class name is looked up among the registered types when it is asked for.
 */
#pragma once

#include "engine/scene/Object.h"
#include "narrative/data/NActivityType.h"
#include "tyrm/AssetCreationArgs.h"

// What a tool needs to be told in order to make a new activity or scene.

namespace Kestrune::NarrativeEngine {

struct NActivityControllerAssetCreationInfo {
    static void Describe(Engine::Type<NActivityControllerAssetCreationInfo>& type) {
        type.Field("controllerType", &NActivityControllerAssetCreationInfo::controllerType)
            .Field("controllerTemplate", &NActivityControllerAssetCreationInfo::controllerTemplate);
    }

    /// Null when no class has that name.
    const Engine::TypeInfo* ControllerType() const {
        // An empty name falls back to the plain `NActivityController`, so the field may be left
        // blank; a mistyped name gives null instead of the fallback.
        return Engine::Types::Find(controllerType.empty() ? "NActivityController" : controllerType);
    }

    std::string controllerType;
    Engine::Ref<Engine::Object> controllerTemplate;
};

class NActivityAssetCreationInfo final : public Tyrm_Framework::AssetCreationInfo {
public:
    static void Describe(Engine::Type<NActivityAssetCreationInfo>& type) {
        type.Field("activityType", &NActivityAssetCreationInfo::activityType)
            .Field("controllerInfo", &NActivityAssetCreationInfo::controllerInfo);
    }

    NActivityType activityType;
    NActivityControllerAssetCreationInfo controllerInfo;
};

class NSceneAssetCreationInfo final : public Tyrm_Framework::AssetCreationInfo {
public:
    static void Describe(Engine::Type<NSceneAssetCreationInfo>& type) {
        type.Field("sceneType", &NSceneAssetCreationInfo::sceneType);
    }

    NSceneType sceneType;
};

template <class Record>
NRequiredActivityInfo ActivityInfoOf(NActivityType kind) {
    // The creation info is the same whatever `Record` is.
    return {&Engine::TypeOf<Record>(), kind, &Engine::TypeOf<NActivityAssetCreationInfo>()};
}

} // namespace Kestrune::NarrativeEngine
