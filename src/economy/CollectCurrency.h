#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/GOPooler.h"

namespace Zandoro {

/// A coin from the pool that lies in the room. It pays when tapped, or by itself a little later.
class CollectCurrency : public Engine::Component, public Engine::PointerClickHandler, public IPooledGO {
public:
    static void Describe(Engine::Type<CollectCurrency>& type);

    /// Pays, and goes back to the pool.
    virtual void PickMoney();
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnObjectSpawned() override;
    Engine::Routine WaitToClearMoney(float seconds);

protected:
    static constexpr int particlesPerPickup = 10;

    std::string poolName;
    int currencyValue = 0;
};

} // namespace Zandoro
