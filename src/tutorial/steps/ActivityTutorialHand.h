#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Marks a hand that an activity carries; it has no behaviour.
class ActivityTutorialHand final : public Engine::Component {
public:
    static void Describe(Engine::Type<ActivityTutorialHand>& /*type*/) {}
};

} // namespace Zandoro
