#include "restaurant/staff/EmployeeEffects.h"

#include "engine/scene/Object.h"
#include "restaurant/tables/DirtyTable.h"

namespace Zandoro {

using namespace Engine;

void EmployeeEffects::Describe(Type<EmployeeEffects>& type) {
    type.State("dirtyTables", &EmployeeEffects::dirtyTables);
}

void EmployeeEffects::ResetEffectsOnReload() {
    for (const Ref<DirtyTable>& table : std::exchange(dirtyTables, {})) {
        if (table) {
            table->ResetDirtyTable();
        }
    }
}

} // namespace Zandoro
