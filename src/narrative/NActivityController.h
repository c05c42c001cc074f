#pragma once

#include "engine/scene/Component.h"
#include "narrative/Declarations.h"

namespace Kestrune::NarrativeEngine {

/// Sits at the top of an activity's template, and ties the object on stage to its record.
class NActivityController : public Engine::Component {
public:
    static void Describe(Engine::Type<NActivityController>& type);

    const Engine::Ref<NActivityData>& Data() const { return data; }
    int Id() const;
    /// Empty for what cannot be tapped.
    const Engine::Ref<NInteractionControllerBase>& InteractionController() const { return interactionController; }

    /// Called on the template: puts a copy on stage, and uses up the items that the activity consumes.
    Engine::Ref<NActivityController> GenerateInstance(const Engine::Ref<Engine::Object>& parent);
    /// Orders its sorting groups by their depth.
    void Sort() const;

protected:
    void OnCreated() override;

private:
    void ConsumeItems() const;

    Engine::Ref<NActivityData> data;
    Engine::Ref<NInteractionControllerBase> interactionController;
    bool useAutoSorting = true;
    float fakeOffset = 0;
    /// The tutorial's copies keep the order that they were given.
    bool isTutorial = false;
};

} // namespace Kestrune::NarrativeEngine
