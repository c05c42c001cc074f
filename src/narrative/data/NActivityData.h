#pragma once

#include "narrative/data/FocusSettings.h"
#include "narrative/data/NActivityType.h"
#include "narrative/selection/NNarrativeActivityExclusions.h"

namespace Kestrune::NarrativeEngine {

/// Anything that can appear in a restaurant: when it may, and which template makes it real. Its id is its restaurant's
/// id times a thousand, plus its own number.
class NActivityData : public Engine::Asset {
public:
    static constexpr int idsPerScene = 1000;
    static constexpr std::string_view TemplatePrefabPathInResourcesFolder = "Prefabs/ActivityEditor/ActivityTemplate";

    static void Describe(Engine::Type<NActivityData>& type);
    /// What a tool starts a new activity from.
    static Engine::Ref<NActivityController> TemplatePrefab();

    NActivityData() = default;
    NActivityData(const NActivityData&) = delete;
    NActivityData& operator=(const NActivityData&) = delete;

    virtual NRequiredActivityInfo RequiredSubclassInfo() const = 0;

    int Id() const { return id; }
    int LocalId() const { return id % idsPerScene; }
    const std::string& DataName() const { return dataName; }
    std::string FullDataName() const;
    NActivityType Type() const { return RequiredSubclassInfo().ActivityType; }
    /// The scene that lists it.
    const Engine::Ref<NSceneData>& Scene() const { return scene; }
    const NNarrativeActivityExclusions& ExclusionDependencies() const { return exclusions; }
    /// The controller of its template; empty when there is no such template.
    Engine::Ref<NActivityController> ActivityController() const;

    const NarrativeEngine::FocusSettings& FocusSettings() const { return focusSettings; }
    bool Interactable() const { return interactable; }
    float FocusZoomPercent() const { return focusZoomPercent; }
    NarrativeEngine::FocusAxis FocusAxis() const { return focusAxis; }
    NarrativeEngine::FocusAxis FocusResetAxis() const { return focusResetAxis; }

private:
    friend class NSceneData;

    int id = 0;
    std::string dataName;
    Engine::Ref<NSceneData> scene;
    NarrativeEngine::FocusSettings focusSettings;
    NNarrativeActivityExclusions exclusions{*this};
    std::string activityControllerPrefabPathInResources;
    mutable Engine::Ref<NActivityController> runtimeCachedActivityController;
    bool interactable = false;
    bool showInteractionIcon = false;
    float focusZoomPercent = 50;
    NarrativeEngine::FocusAxis focusAxis = NarrativeEngine::FocusAxis::Everything;
    NarrativeEngine::FocusAxis focusResetAxis = NarrativeEngine::FocusAxis::Everything;
};

/// A prop: an activity that is nobody.
class NBasicActivityData final : public NActivityData {
public:
    NRequiredActivityInfo RequiredSubclassInfo() const override;
};

} // namespace Kestrune::NarrativeEngine
