/*
 * Makes the staff component types known to the engine through a single call. A new role's
 * controller has to be added to the list here as well, with its header included above, to be
 * registered along with the others.
 */
#include "restaurant/staff/Register.h"

#include "engine/core/Type.h"
#include "restaurant/staff/Assistant.h"
#include "restaurant/staff/AssistantEmployeeController.h"
#include "restaurant/staff/EmployeeController.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/staff/HandymanEmployeeController.h"
#include "restaurant/staff/ManagerEmployeeController.h"
#include "restaurant/staff/TasterEmployeeController.h"
#include "restaurant/staff/Waitress.h"
#include "restaurant/staff/WaitressEmployeeController.h"

namespace Zandoro {

void RegisterStaffTypes() {
    Engine::Register<EmployeeEffects, EmployeeController, WaitressEmployeeController, AssistantEmployeeController,
                     TasterEmployeeController, HandymanEmployeeController, ManagerEmployeeController>();
    Engine::Register<Waitress, Assistant>();
}

} // namespace Zandoro
