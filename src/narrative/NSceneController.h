#pragma once

#include "narrative/NSceneRootObject.h"

namespace Kestrune::NarrativeEngine {

/// One load of a restaurant: it makes the room, puts the chosen activities on stage, and knows who is there. Others may
/// take an activity off the stage simply by destroying its object.
class NSceneController final : public NSceneRootObject {
public:
    using Controllers = Engine::List<Engine::Ref<NActivityController>>;
    using SceneObjects = Engine::List<Engine::Ref<NSceneObject>>;
    /// See RuntimeData.h.
    class RuntimeData;

    static constexpr std::string_view ActivitiesRandomBlockKey = "Activities";
    static constexpr int BlocksBetweenSeedRegeneration = 1;

    static void Describe(Engine::Type<NSceneController>& type);

    // Called on the template.

    SceneObjects GenerateSceneObjects() const;
    /// Gives the new instance.
    Engine::Ref<NSceneController> DoLoad(const ActivityIds& forced, bool onlyLoadOverwrittenActivities);
    Engine::Ref<NSceneController> Load(const ActivityIds& forced = {}, bool onlyLoadOverwrittenActivities = false) {
        return DoLoad(forced, onlyLoadOverwrittenActivities);
    }
    ActivityList SelectActivities(const ActivityIds& forced, bool onlyLoadOverwrittenActivities) const;

    // Who is on stage. Each lookup is empty when nobody fits.

    /// In the order in which they came.
    Controllers GeneratedActivityControllers() const;
    ActivityList GeneratedActivities() const;
    Engine::Ref<NActivityController> GetGeneratedActivityControllerById(int id) const;
    Engine::Ref<NActivityData> GetGeneratedActivityDataById(int id) const;
    Engine::Ref<NActivityController> GetGeneratedActivityControllerByCharacterName(std::string_view name) const;
    const SceneObjects& GeneratedSceneObjects() const { return generatedSceneObjects; }
    void SetGeneratedSceneObjects(SceneObjects objects) { generatedSceneObjects = std::move(objects); }

    /// Whom the camera starts on.
    const Engine::Ref<NActivityController>& FocusedActivity() const { return focusedActivity; }
    void SetFocusedActivity(const Engine::Ref<NActivityController>& activity) { focusedActivity = activity; }
    void SetFocusedActivityById(int id);
    /// The first of these characters who is on stage.
    void SetFocusedActivityByName(const Engine::List<std::string>& names);

    // Changing the stage.

    void GenerateActivities(const ActivityList& activities);
    /// Places activities among those on stage, behind a fade. One that is there already is replaced, and those that
    /// clash with them leave.
    void LoadActivitiesWithoutReload(const ActivityIds& ids);
    /// The same at once.
    void LoadAcitivitiesWithoutTransition(const ActivityIds& ids);
    void UnloadActivities(const Controllers& controllers);
    void UnloadSceneObjects();
    void Unload();

private:
    ActivityList ChooseActivities(const ActivityIds& forced, bool onlyLoadOverwrittenActivities) const;
    /// Remembers the placement, and gives those who must leave for it.
    ActivityList PreparePlacement(const ActivityIds& ids) const;
    void Place(const ActivityIds& ids, const ActivityList& leaving);
    int SceneId() const;

    Engine::List<Engine::Ref<NSceneRootObject>> generatedRootObjects;
    SceneObjects generatedSceneObjects;
    Engine::Ref<Engine::Object> activitiesRoot;
    Controllers generatedActivityControllers;
    Engine::Ref<NActivityController> focusedActivity;
};

} // namespace Kestrune::NarrativeEngine
