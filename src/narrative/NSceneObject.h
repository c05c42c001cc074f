#pragma once

#include "engine/scene/Component.h"
#include "narrative/Declarations.h"

namespace Kestrune::NarrativeEngine {

/// A behaviour that lives as long as its restaurant is loaded, and takes part in the load. A class that overrides
/// `OnCreated` or `OnDeactivated` calls these too.
class NSceneObject : public Engine::Component {
public:
    static void Describe(Engine::Type<NSceneObject>& type);

    const Engine::Ref<NSceneData>& SceneData() const { return sceneData; }

    virtual bool StopAutomaticDiaries() const { return false; }
    /// Whether the load is to show the forced activities only.
    virtual bool OnlyLoadOverwrittenActivities() const { return false; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

    /// Before the activities are chosen; gives those that are to be forced.
    virtual ActivityIds OnSceneLoadStart(ActivityIds forced) { return forced; }
    /// Once they are on stage.
    virtual void OnSceneLoadEnd(const Engine::Ref<NSceneController>& /*controller*/, const ActivityIds& /*forced*/) {}

private:
    friend class NSceneData;

    ActivityIds OnSceneLoadStartBase(ActivityIds forced, int /*sceneId*/) {
        return OnSceneLoadStart(std::move(forced));
    }

    /// Set by the scene that lists the template.
    Engine::Ref<NSceneData> sceneData;
};

} // namespace Kestrune::NarrativeEngine
