#include "economy/screens/Register.h"

#include "economy/screens/SkinData.h"
#include "engine/core/Type.h"
#include "restaurant/staff/EmployeeSkinController.h"

namespace Zandoro {

void RegisterScreenTypes() {
    Engine::Register<SkinData, EmployeeSkinController>();
}

} // namespace Zandoro
