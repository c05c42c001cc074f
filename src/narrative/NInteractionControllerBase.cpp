/*
 * Gives tappable objects their shared behaviour: a collider that can be switched, a link to the
 * flowchart of a character activity, and the tap that ends an activity's priority. `OnCreated`
 * fetches the collider, while `Init` binds the flowchart separately, when the activity controller
 * on the same object calls it.
 */
#include "narrative/NInteractionControllerBase.h"

#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikFlowchart.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/data/NCharacterActivityData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NInteractionControllerBase::Describe(Type<NInteractionControllerBase>& type) {
    type.Field("onPointerDown", &NInteractionControllerBase::onPointerDown)
        .State("flowchart", &NInteractionControllerBase::flowchart)
        .Method("SetInteractionState", &NInteractionControllerBase::SetInteractionState);
}

void NInteractionControllerBase::OnCreated() {
    interactionCollider = Owner().Get<Collider>();
}

Ref<NActivityController> NInteractionControllerBase::ActivityController() const {
    return Owner().Get<NActivityController>();
}

std::string NInteractionControllerBase::FlowchartIdentifier() const {
    const Ref<NActivityController> controller = ActivityController();
    // The cast comes out empty for an activity of another kind, which then has an empty
    // identifier, and `Init` leaves it unbound.
    const auto character = controller ? controller->Data().As<NCharacterActivityData>() : nullptr;
    return character ? character->FlowchartId() : "";
}

void NInteractionControllerBase::Init() {
    const std::string identifier = FlowchartIdentifier();
    if (identifier.empty()) {
        return;
    }
    // If no active flowchart has this identifier, `flowchart` keeps its earlier value. When one is
    // found the link is made both ways, so the flowchart also knows its controller.
    if (const auto found = Storyflow::NarrativeAssets::GetActiveFlowchart(identifier)) {
        flowchart = found;
        flowchart->SetInteractionController(this);
    }
}

void NInteractionControllerBase::SetInteractionState(bool state) {
    if (interactionCollider) {
        interactionCollider->SetEnabled(state);
    }
}

void NInteractionControllerBase::CheckForPriorityRemove() const {
    const Ref<NActivityController> controller = ActivityController();
    if (!controller || !controller->Data()) {
        return;
    }
    // The flag belongs to the activity's record, not to this component, which is why a const
    // method can clear it. Activities with another trigger are left alone.
    const NNarrativeActivityExclusions& rules = controller->Data()->ExclusionDependencies();
    if (rules.PriorityRemoveTriggerType() == ActivityPriorityRemoveTrigger::Interaction) {
        rules.SetAppearDateRecentlyChanged(false);
    }
}

void NInteractionControllerBase::OnPointerClick(const PointerEvent& /*event*/) {
    // Cleared before the event is raised, so listeners already find the priority gone.
    CheckForPriorityRemove();
    onPointerDown.Raise();
}

} // namespace Kestrune::NarrativeEngine
