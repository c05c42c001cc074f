#include "restaurant/kitchen/Register.h"

#include "engine/core/Type.h"
#include "restaurant/kitchen/OrdersManager.h"

namespace Zandoro {

void RegisterKitchenTypes() {
    Engine::Register<OrdersManager>();
}

} // namespace Zandoro
