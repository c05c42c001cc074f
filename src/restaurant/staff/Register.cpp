#include "restaurant/staff/Register.h"

#include "engine/core/Type.h"
#include "restaurant/staff/EmployeeEffects.h"

namespace Zandoro {

void RegisterStaffTypes() {
    Engine::Register<EmployeeEffects>();
}

} // namespace Zandoro
