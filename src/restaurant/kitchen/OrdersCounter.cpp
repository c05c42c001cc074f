/*
 * Writes the count of served orders beside the total held by `OrdersInKitchen`, and bounces the
 * ticket at each change.
 */
#include "restaurant/kitchen/OrdersCounter.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "restaurant/kitchen/OrdersInKitchen.h"

namespace Zandoro {

using namespace Engine;

void OrdersCounter::Describe(Type<OrdersCounter>& type) {
    type.Field("ordersText", &OrdersCounter::ordersText)
        .Field("ordersInKitchen", &OrdersCounter::ordersInKitchen)
        .State("ordersCompleted", &OrdersCounter::ordersCompleted);
}

// Reads the total afresh, so `OrdersInKitchen` must update its own count before it calls this.
void OrdersCounter::SetTotalOrders() const {
    ordersText->SetText(fmt::format("{}/{}", ordersCompleted, ordersInKitchen->TotalOrders()));
    Owner().Get<Animator>()->SetTrigger("Bounce");
}

void OrdersCounter::RefreshText() {
    // Must come before the text is written, which shows this field.
    ++ordersCompleted;
    SetTotalOrders();
}

} // namespace Zandoro
