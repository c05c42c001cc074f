#pragma once

#include "engine/scene/Component.h"
#include "narrative/Declarations.h"

namespace Kestrune::NarrativeEngine {

/// A fixed part of a restaurant, such as its room. Each load makes it anew, after the scene objects and before the
/// activities.
class NSceneRootObject : public Engine::Component {
public:
    static void Describe(Engine::Type<NSceneRootObject>& type);

    const Engine::Ref<NSceneData>& SceneData() const { return sceneData; }

private:
    friend class NSceneData;

    /// Set by the scene that lists the template.
    Engine::Ref<NSceneData> sceneData;
};

/// A root object with no behaviour of its own.
class NGenericSceneRootObject final : public NSceneRootObject {};

/// Holds a scene's activities while a tool lays them out.
class NEditorSceneActivitiesController final : public NSceneRootObject {};

} // namespace Kestrune::NarrativeEngine
