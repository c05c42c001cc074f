/*
 * Ties an activity's template, its copy on stage and its record together. `GenerateInstance` runs
 * on the template and makes the copy, while `OnCreated` sorts the drawing order and then binds the
 * flowchart through the interaction controller. Items the activity consumes are paid for through
 * the scene's runtime data, which remembers what has been used.
 */
#include "narrative/NActivityController.h"

#include "economy/inventory/InventoryRecordBase.h"
#include "engine/render/SortingGroup.h"
#include "narrative/NInteractionControllerBase.h"
#include "narrative/data/NSceneData.h"
#include "narrative/inventory/NInventoryManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NActivityController::Describe(Type<NActivityController>& type) {
    type.Field("data", &NActivityController::data)
        .Field("interactionController", &NActivityController::interactionController)
        .Field("useAutoSorting", &NActivityController::useAutoSorting)
        .Field("fakeOffset", &NActivityController::fakeOffset)
        .Field("isTutorial", &NActivityController::isTutorial)
        .State("id", &NActivityController::Id);
}

int NActivityController::Id() const {
    return data ? data->Id() : 0;
}

void NActivityController::OnCreated() {
    Sort();
    if (interactionController) {
        interactionController->Init();
    }
}

// `data` must be set, as it is read without a test; `NSceneController::GenerateActivities` skips
// templates that have none.
Ref<NActivityController> NActivityController::GenerateInstance(const Ref<Object>& parent) {
    Ref<NActivityController> instance = Instantiate(Ref(this), parent);
    if (data->ExclusionDependencies().HasConsumableItems()) {
        ConsumeItems();
    }
    return instance;
}

void NActivityController::ConsumeItems() const {
    const auto inventory = NInventoryManager::GetInventoryFromType(eInventoryType::Items);
    NSceneRuntimeData& remembered = data->Scene()->RuntimeData();
    for (const NActivityConsumableInventoryItem& consumable : data->ExclusionDependencies().ConsumableItems()) {
        const auto item = inventory ? inventory->GetItemById(consumable.id) : nullptr;
        // An item already remembered as used is not charged again when the activity is generated
        // once more.
        if (!item || remembered.UsedItems().Contains(consumable.id)) {
            continue;
        }
        // A count below zero would read as owned.
        if (item->GetUnitsFromSaveManager() > 0) {
            item->AddPersistent(-1);
        }
        // Recorded even when the count was zero and nothing was taken off.
        remembered.AddUsedItem(consumable.id);
    }
}

void NActivityController::Sort() const {
    constexpr float ordersPerUnit = 10;
    if (isTutorial || !useAutoSorting) {
        return;
    }
    for (const Ref<SortingGroup>& group : Owner().FindAllInChildren<SortingGroup>()) {
        const float depth = Owner().Depth() + group->Owner().Depth();
        // Greater depth gives a lower order: with `fakeOffset` 0, a summed depth of 2.5 gives -25
        // and 2.0 gives -20. The cast drops fractions, so groups less than 0.1 apart can share an
        // order.
        group->SetSortingOrder(static_cast<int>((fakeOffset - depth) * ordersPerUnit));
    }
}

} // namespace Kestrune::NarrativeEngine
