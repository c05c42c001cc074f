/*
 * Makes the kitchen's component types known to the engine through a single function, so that a
 * caller needs only the small header and none of the component headers included here.
 */
#include "restaurant/kitchen/Register.h"

#include "engine/core/Type.h"
#include "restaurant/kitchen/BalloonDropCollider.h"
#include "restaurant/kitchen/ChefController.h"
#include "restaurant/kitchen/CookingHints.h"
#include "restaurant/kitchen/CookingParticles.h"
#include "restaurant/kitchen/DragOrder.h"
#include "restaurant/kitchen/FinishOrder.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/GameIngredient.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/MoveOrderToBalloon.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/OrdersCombo.h"
#include "restaurant/kitchen/OrdersCounter.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/SpeedCookingButton.h"
#include "restaurant/kitchen/StackIngredients.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "restaurant/kitchen/TapsToFinishBar.h"
#include "restaurant/kitchen/TrashCan.h"
#include "restaurant/kitchen/UIOrder.h"
#include "restaurant/kitchen/VerifyOrder.h"

namespace Zandoro {

// Only class names are listed here. Fields, saved state and callable methods are declared in a
// component's own Describe, so a new field needs no change in this function, while a new kitchen
// component needs both its include above and its name in a list.
void RegisterKitchenTypes() {
    Engine::Register<OrdersManager, SpeedCookingButton>();
    Engine::Register<OrdersManager>();
    Engine::Register<BalloonDropCollider, ChefController, CookingHints, CookingParticles, DragOrder, FinishedOrder,
                     FinishOrder, GameIngredient, KitchenManager, MoveOrderToBalloon, OrderBalloon, OrdersCombo,
                     OrdersCounter, OrdersInKitchen, RecipeValidation, StackIngredients, TapsToFinish, TapsToFinishBar,
                     TrashCan, UIOrder, VerifyOrder>();
}

} // namespace Zandoro
