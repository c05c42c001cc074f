#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zandoro {

class OrdersInKitchen;

/// The "2/5" ticket on the wall: orders served out of orders taken. It lives in the kitchen object, so every visit
/// starts from zero.
class OrdersCounter final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrdersCounter>& type);

    void SetTotalOrders() const;
    /// Counts one more order as served.
    void RefreshText();

private:
    Engine::Ref<Engine::Label> ordersText;
    Engine::Ref<OrdersInKitchen> ordersInKitchen;

    int ordersCompleted = 0;
};

} // namespace Zandoro
