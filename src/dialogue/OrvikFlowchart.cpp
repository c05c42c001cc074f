/*
 * Runs and stops a flowchart together with the child flowcharts listed in it, which learn their
 * parent on creation.
 */
#include "dialogue/OrvikFlowchart.h"

#include "engine/scene/Object.h"

namespace Kestrune::Storyflow {

void OrvikFlowchart::Describe(Engine::Type<OrvikFlowchart>& type) {
    type.Base<Flowchart>()
        .Field("childFlowcharts", &OrvikFlowchart::childFlowcharts)
        .Method("ExecuteFlowchartById", &OrvikFlowchart::ExecuteFlowchartById);
}

void OrvikFlowchart::OnCreated() {
    for (const Engine::Ref<Flowchart>& child : childFlowcharts) {
        child->SetParentFlowchart(this);
    }
}

Engine::Ref<Flow::Flowchart> OrvikFlowchart::ExecuteFlowchartById(int id) {
    // An id of 3 looks for "Flowchart_3". The first child of that name is returned even if it has
    // no "Init" block to execute.
    const std::string name = "Flowchart_" + std::to_string(id);
    for (Engine::Ref<Flowchart> child : childFlowcharts) {
        if (child && child->Owner().Name() == name) {
            if (child->HasBlock("Init")) {
                child->ExecuteBlock("Init");
            }
            return child;
        }
    }
    return {};
}

void OrvikFlowchart::StopAllBlocks() {
    Flowchart::StopAllBlocks();
    for (const Engine::Ref<Flowchart>& child : childFlowcharts) {
        if (child) {
            // The call is virtual, so a child of this same class stops its own children in turn.
            child->StopAllBlocks();
        }
    }
}

} // namespace Kestrune::Storyflow
