#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Lights the shop's badge while one of its videos can be watched.
class IAPAdAlertsController final : public Engine::Component {
public:
    static void Describe(Engine::Type<IAPAdAlertsController>& /*type*/) {}

    void ShowIAPAlert() {}
};

} // namespace Zandoro
