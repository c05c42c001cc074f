/*
 * Makes the components of the customers known to the engine, in one function that has to run
 * before anything looks these types up in the register. The types are template arguments, so a new
 * component needs both its include and its name in a list below; nothing here finds types by
 * itself.
 */
#include "restaurant/customers/Register.h"

#include "engine/core/Type.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/BasicObjectMovement.h"
#include "restaurant/customers/CoinDropperCommand.h"
#include "restaurant/customers/CoinDropperController.h"
#include "restaurant/customers/CoinDropperMovement.h"
#include "restaurant/customers/CustomerBaseMovement.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerMainMovement.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/DoorwayFade.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/customers/PathToTable.h"
#include "restaurant/customers/SpecialCharacterController.h"
#include "restaurant/customers/SpecialTableCustomerBehaviour.h"
#include "restaurant/customers/UnlockableCustomerController.h"
#include "restaurant/customers/VisitorBubble.h"

namespace Zandoro {

void RegisterCustomerTypes() {
    // RestaurantManager goes in with this group, although its header lies outside the customers
    // folder.
    Engine::Register<BasicObjectMovement, CustomerBaseMovement, CustomerController, CustomerMainMovement,
                     CustomerManager, CustomerQueueManager, CustomersPathManager, DoorwayFade, IdleCustomerBehaviour,
                     IdleManager, PathToTable, RestaurantManager, SpecialCharacterController,
                     SpecialTableCustomerBehaviour, UnlockableCustomerController, VisitorBubble>();
    // The coin dropper's types have a call of their own, but still come with the same
    // RegisterCustomerTypes.
    Engine::Register<CoinDropperCommand, CoinDropperController, CoinDropperMovement>();
}

} // namespace Zandoro
