#pragma once

#include "restaurant/tables/TableAvailability.h"

namespace Zandoro {

class BeltAnimationController;

/// The belt's seats, which open when the belt is repaired, whatever its slot shows.
class BeltAvailability final : public TableAvailability {
public:
    static void Describe(Engine::Type<BeltAvailability>& type);

    void SetAfterRepair() override;

private:
    void CheckIfAvailable() override;

    Engine::Ref<BeltAnimationController> BeltController() const;
};

} // namespace Zandoro
