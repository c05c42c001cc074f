#include "restaurant/kitchen/Register.h"

#include "engine/core/Type.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/SpeedCookingButton.h"

namespace Zandoro {

void RegisterKitchenTypes() {
    Engine::Register<OrdersManager, SpeedCookingButton>();
}

} // namespace Zandoro
