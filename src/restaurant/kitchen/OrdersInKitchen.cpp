#include "restaurant/kitchen/OrdersInKitchen.h"

#include "engine/core/RunLocal.h"

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Event<>> ordersDone;

} // namespace

Event<>& OrdersInKitchen::OnOrdersDone() {
    return *ordersDone;
}

} // namespace Zandoro
