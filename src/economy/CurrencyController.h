#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

/// The wallet on the HUD, and the one way in which the game pays the player.
class CurrencyController final : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrencyController>& type);

    /// Pays at once; the particles fly from that point of the world, on the named sorting layer.
    void AddCurrency(CurrencyType currency, int valueToAdd, int particlesToShow, Engine::Vec2 initialPos,
                     bool customLayer, const std::string& layerName);

private:
    PersistentVariable<int> coinsVar;
    PersistentVariable<int> cashVar;
};

} // namespace Zandoro
