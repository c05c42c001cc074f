#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class SpecialTableBehaviour;

/// A customer's meal at the special table, where it helps itself and pays into the table's purse.
class SpecialTableCustomerBehaviour final : public Engine::Component {
public:
    Engine::Routine WaitToEat();

private:
    Engine::Routine WaitToLeave();

    Engine::Ref<SpecialTableBehaviour> tableBehaviour;
};

} // namespace Zandoro
