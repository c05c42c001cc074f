/*
 * Publishes the tuning of the staff, three numbers to a role and a few extras, and empties the
 * list of tables that wait for the handyman when the restaurant goes. That list is shared state:
 * HandymanEmployeeController takes tables out of it as it starts to clean them.
 */
#include "restaurant/staff/EmployeeEffects.h"

#include "engine/scene/Object.h"
#include "restaurant/tables/DirtyTable.h"

namespace Zandoro {

using namespace Engine;

void EmployeeEffects::Describe(Type<EmployeeEffects>& type) {
    type.Field("tasterMaxUses", &EmployeeEffects::tasterMaxUses)
        .Field("tasterWaitBetweenUses", &EmployeeEffects::tasterWaitBetweenUses)
        .Field("tasterCooldownTime", &EmployeeEffects::tasterCooldownTime)
        .Field("tasterCoinsToGive", &EmployeeEffects::tasterCoinsToGive)
        .Field("tasterProbabilityOfSuccess", &EmployeeEffects::tasterProbabilityOfSuccess)
        .Field("managerMaxUses", &EmployeeEffects::managerMaxUses)
        .Field("managerWaitBetweenUses", &EmployeeEffects::managerWaitBetweenUses)
        .Field("managerCooldownTime", &EmployeeEffects::managerCooldownTime)
        .Field("waitressMaxUses", &EmployeeEffects::waitressMaxUses)
        .Field("waitressWaitBetweenUses", &EmployeeEffects::waitressWaitBetweenUses)
        .Field("waitressCooldownTime", &EmployeeEffects::waitressCooldownTime)
        .Field("assistantMaxUses", &EmployeeEffects::assistantMaxUses)
        .Field("assistantWaitBetweenUses", &EmployeeEffects::assistantWaitBetweenUses)
        .Field("assistantCooldownTime", &EmployeeEffects::assistantCooldownTime)
        .Field("handymanMaxUses", &EmployeeEffects::handymanMaxUses)
        .Field("handymanWaitBetweenUses", &EmployeeEffects::handymanWaitBetweenUses)
        .Field("handymanCooldownTime", &EmployeeEffects::handymanCooldownTime)
        .Field("handymanMaxSimultaneousUses", &EmployeeEffects::handymanMaxSimultaneousUses)
        .State("dirtyTables", &EmployeeEffects::dirtyTables);
}

void EmployeeEffects::ResetEffectsOnReload() {
    // The member is emptied before the first table is reset, so the loop walks a list of its own,
    // and a reset that touches dirtyTables cannot disturb it.
    for (const Ref<DirtyTable>& table : std::exchange(dirtyTables, {})) {
        // An entry may be null, and is then dropped with the rest.
        if (table) {
            table->ResetDirtyTable();
        }
    }
}

} // namespace Zandoro
