#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "narrative/Declarations.h"

namespace Engine {
class Collider;
}

namespace Kestrune::NarrativeEngine {

/// The base of everything in the restaurant that can be tapped. It switches the object's collider, and binds the
/// flowchart of the object's activity, if it is one. A class that overrides `OnCreated` calls this one too.
class NInteractionControllerBase : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<NInteractionControllerBase>& type);

    /// Empty on an object that is no activity.
    Engine::Ref<NActivityController> ActivityController() const;
    const Engine::Ref<Engine::Collider>& InteractionCollider() const { return interactionCollider; }
    /// Empty until `Init` has found one.
    const Engine::Ref<Storyflow::OrvikFlowchart>& Flowchart() const { return flowchart; }
    /// Empty unless the activity is a character.
    std::string FlowchartIdentifier() const;

    /// Binds the flowchart; the activity controller calls this when it is created.
    virtual void Init();
    /// Allows or blocks taps.
    void SetInteractionState(bool state);
    /// Ends the priority of an activity that was to come first until it is tapped.
    void CheckForPriorityRemove() const;

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    NInteractionControllerBase() = default;

    void OnCreated() override;

    Engine::Ref<Engine::Collider> interactionCollider;
    Engine::Ref<Storyflow::OrvikFlowchart> flowchart;

private:
    Engine::WiredEvent<> onPointerDown;
};

} // namespace Kestrune::NarrativeEngine
