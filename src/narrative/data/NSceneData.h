/*
 * Declares the record of one scene: its settings, the templates it is built from and its list of
 * activities. The engine fills the private fields through Describe, and other code reads them
 * through accessors, most of which return references that are valid only while the scene lives. A
 * concrete scene class supplies RequiredSubclassInfo, from which its kind follows. The path
 * methods build on one another, starting from the id.
 */
#pragma once

#include "narrative/NSceneRuntimeData.h"
#include "narrative/data/NActivityData.h"
#include "narrative/selection/NSceneExclusions.h"

namespace Kestrune::NarrativeEngine {

// A forward declaration is enough, since this header only holds a reference to it.
class NEditorSceneActivitiesController;

enum class RegionType { MushromVillage, NorthCity, Yukiyama };

/// One restaurant: the objects that every load makes, and the activities from which each load chooses.
class NSceneData : public Engine::Asset {
public:
    // The placeholder takes IdString, not the bare id, so the number in a folder's name is padded.
    static constexpr std::string_view RootFolderPathFormatInResources = "Prefabs/ActivityScenes/Scene ({0})";

    static void Describe(Engine::Type<NSceneData>& type);
    /// The number in front of a "_" at the name's start; -1 when there is none.
    static int GetIdFromSceneName(std::string_view name);

    // Must work on a freshly created object whose fields are not loaded, because the table of
    // scene kinds is built from such samples.
    virtual NRequiredSceneInfo RequiredSubclassInfo() const = 0;

    int Id() const { return id; }
    /// At least three digits.
    std::string IdString() const;
    const std::string& DataName() const { return dataName; }
    // Taken from RequiredSubclassInfo and not stored, so a record's kind cannot disagree with its
    // class.
    NSceneType Type() const { return RequiredSubclassInfo().SceneType; }
    // Gives access for writing, and so is not const. NActivitiesAppearDates uses it to put
    // activities first in the selection.
    NSceneRuntimeData& RuntimeData() { return runtimeData; }
    int BlocksBetweenSeedRegeneration() const { return blocksBetweenSeedRegeneration; }
    RegionType OwnerRegion() const { return ownerRegion; }
    bool Randomizable() const { return randomizable; }
    const NSceneExclusions& Exclusions() const { return exclusions; }
    const Cameras::Drag::CameraSettings& CameraSettings() const { return cameraSettings; }

    // Templates.
    const Engine::Ref<NSceneController>& SceneController() const { return sceneController; }
    const Engine::List<Engine::Ref<NSceneObject>>& SceneObjects() const { return sceneObjects; }
    const Engine::List<Engine::Ref<NSceneRootObject>>& SceneRootObjects() const { return sceneRootObjects; }

    const ActivityList& Activities() const { return activities; }
    // Counts the entries of the list as they stand, empty references included.
    int ActivityCount() const { return activities.Count(); }
    /// Those of exactly that class, not of one derived from it.
    ActivityList FindActivitiesOfSystemType(const Engine::TypeInfo& systemType) const;
    // Filters by exact class first and then converts each match, keeping the scene's order. Asking
    // for NActorActivityData therefore leaves out every NBackgroundActivityData, although that
    // class derives from it.
    template <class T>
    Engine::List<Engine::Ref<T>> FindActivitiesOfSystemType() const {
        Engine::List<Engine::Ref<T>> found;
        for (const Engine::Ref<NActivityData>& activity : FindActivitiesOfSystemType(Engine::TypeOf<T>())) {
            found.push_back(activity.As<T>());
        }
        return found;
    }

    // Where authoring tools keep a scene's files.
    std::string RootFolderPathInResources() const;
    std::string SceneObjectsFolderPathInResourcesFolder() const { return RootFolderPathInResources() + "/Objects"; }
    std::string ActivityPrefabsFolderPathInResourcesFolder() const {
        return RootFolderPathInResources() + "/Activities";
    }
    std::string RootFolderFullPath() const;
    std::string SceneObjectsFolderFullPath() const;
    std::string ActivityPrefabsFolderFullPath() const;

    void Validate(Engine::Problems& problems) const override;

private:
    // Sets the links from the parts back to this scene. Until it has run, a part cannot reach its
    // scene through them.
    void OnLoaded() override;
    void ValidateActivity(const NActivityData& activity, Engine::Problems& problems) const;

    // Also fixes the range of the activities' ids: scene 12 owns 12000 to 12999. Changing it means
    // renumbering them, and it moves the scene's folders too.
    int id = 0;
    std::string dataName;
    NSceneRuntimeData runtimeData;
    int blocksBetweenSeedRegeneration = 0;
    RegionType ownerRegion = RegionType::MushromVillage;
    bool randomizable = false;
    NSceneExclusions exclusions;
    Engine::List<Engine::Ref<NSceneObject>> sceneObjects;
    Cameras::Drag::CameraSettings cameraSettings;
    // Required: Validate reports a scene that has none.
    Engine::Ref<NSceneController> sceneController;
    Engine::List<Engine::Ref<NSceneRootObject>> sceneRootObjects;
    Engine::Ref<NEditorSceneActivitiesController> editorSceneActivitiesController;
    ActivityList activities;
};

// Adds only the answer to which kind it is. Everything else comes from NSceneData.
class NBasicSceneData final : public NSceneData {
public:
    NRequiredSceneInfo RequiredSubclassInfo() const override;
};

} // namespace Kestrune::NarrativeEngine
