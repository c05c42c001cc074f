#pragma once

#include "engine/scene/Component.h"
#include "restaurant/customers/CustomerPath.h"

namespace Zandoro {

class RestaurantDecorationController;

/// Offers a table's seats to the customers once the table stands in its slot, and grows the pools to match.
class TableAvailability : public Engine::Component {
public:
    static void Describe(Engine::Type<TableAvailability>& type);

    /// Empty until the table is in service.
    const Engine::List<Seat>& ConfiguredPaths() const { return configuredPaths; }
    /// The table was repaired or bought.
    virtual void SetAfterRepair();

    void Validate(Engine::Problems& problems) const override;

protected:
    void OnCreated() override;
    virtual void CheckIfAvailable();
    void UnlockTable();
    void HideSeats() const;

private:
    void OnStarted() override;
    void FindSeats();
    void AddSpotsToPools();

    PathType pathType = PathType::Normal;

    Engine::List<Engine::Ref<PathToTable>> paths;
    Engine::List<Seat> configuredPaths;
    bool unlocked = false;
    bool spotsAdded = false;
};

} // namespace Zandoro
