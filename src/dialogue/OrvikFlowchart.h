#pragma once

#include "flowchart/Flowchart.h"

namespace Kestrune::NarrativeEngine {
class NInteractionControllerBase;
}

namespace Kestrune::Storyflow {

/// A character's flowchart. It knows who was tapped to start it, and may have further flowcharts below it.
class OrvikFlowchart final : public Flow::Flowchart {
public:
    using Controller = Engine::Ref<NarrativeEngine::NInteractionControllerBase>;

    static void Describe(Engine::Type<OrvikFlowchart>& type);

    const Engine::List<Engine::Ref<Flowchart>>& ChildFlowcharts() const { return childFlowcharts; }
    const Controller& OwnerController() const { return ownerController; }
    void SetInteractionController(const Controller& controller) { ownerController = controller; }

    /// Executes "Init" of the child named "Flowchart_<id>", and gives that child; empty when there is none.
    Engine::Ref<Flowchart> ExecuteFlowchartById(int id);
    /// Those of its child flowcharts too.
    void StopAllBlocks() override;

private:
    void OnCreated() override;

    Engine::List<Engine::Ref<Flowchart>> childFlowcharts;
    Controller ownerController;
};

} // namespace Kestrune::Storyflow
