#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The orders of one visit to the kitchen.
class OrdersInKitchen final : public Engine::Component {
public:
    /// No balloon is left.
    static Engine::Event<>& OnOrdersDone();
};

} // namespace Zandoro
