/*
 * Cleans dirty tables picked at random from the list in EmployeeEffects. CleanTables raises
 * isCleaning, which blocks the work loop, and ResetEffect lowers it when a table reports back.
 */
#include "restaurant/staff/HandymanEmployeeController.h"

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/tables/DirtyTable.h"

namespace Zandoro {

using namespace Engine;

void HandymanEmployeeController::Describe(Type<HandymanEmployeeController>& type) {
    type.Base<EmployeeController>().State("isCleaning", &HandymanEmployeeController::isCleaning);
}

void HandymanEmployeeController::OnStarted() {
    EmployeeController::OnStarted();
    SetRole(Effects()->Handyman().maxUses, Effects()->Handyman().cooldownTime);
}

Routine HandymanEmployeeController::SetCustomEmployeeEffect() {
    const auto blocked = [this] { return isCleaning || ZDGameManager::IsCookingStationOn(); };
    return WorkWhileActive(blocked, [this] { CleanTables(); }, Effects()->Handyman().waitBetweenUses);
}

void HandymanEmployeeController::CleanTables() {
    auto& dirty = Effects()->dirtyTables;
    // Leaves before isCleaning is raised: with no table to report back, nothing would lower the
    // flag and the loop would stay blocked. No use is counted either.
    if (dirty.empty()) {
        return;
    }
    isCleaning = true;
    // Fixed before the loop, since the list shrinks as tables are taken. With a limit of 3 and 2
    // dirty tables, the batch is 2.
    const int batch = std::min(Effects()->HandymanMaxSimultaneousUses(), dirty.Count());
    for (int i = 0; i < batch; ++i) {
        const Ref<DirtyTable> table = dirty.Take(Random::Range(0, dirty.Count()));
        table->EffectCol()->SetEnabled(false);
        table->OnCleanedAfterDecoToggled.Add(this, &HandymanEmployeeController::ResetEffect);
        table->BeginAutoClean({this, [this, table] { ResetEffect(table); }});
    }
    // One use for the whole batch, counted when the cleaning begins.
    SetAfterSingleEffectUse();
}

// Reached from either the table's event or the end of the automatic clean. The first table of a
// batch to get here unblocks the work for all.
void HandymanEmployeeController::ResetEffect(const Ref<DirtyTable>& table) {
    isCleaning = false;
    table->OnCleanedAfterDecoToggled.Remove(this, &HandymanEmployeeController::ResetEffect);
}

} // namespace Zandoro
