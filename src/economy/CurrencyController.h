#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// The wallet on the HUD, and the one way in which the game pays the player. Spending writes the balances directly; the
/// counters follow every change.
class CurrencyController final : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrencyController>& type);
    /// With its thousands apart, as the player's language writes them: "1,250", "1.250".
    static std::string Format(int amount);

    int Coins() const { return coinsVar.Value(); }
    void SetCoins(int value) { coinsVar.SetValue(value); }
    int Cash() const { return cashVar.Value(); }
    void SetCash(int value) { cashVar.SetValue(value); }
    auto* CoinsBase() const { return coinsVar.Body(); }
    auto* CashBase() const { return cashVar.Body(); }

    /// Pays at once; the particles fly from that point of the world, on the named sorting layer.
    void AddCurrency(CurrencyType currency, int valueToAdd, int particlesToShow, Engine::Vec2 initialPos,
                     bool customLayer, const std::string& layerName);
    /// Shows both balances without counting.
    void SetCurrencyText();
    /// Counts each label that is behind up or down to its balance.
    void UpdateCurrencyUI();
    void ClickOnCurrencyButton() const;

private:
    struct Counter {
        Engine::Ref<Engine::Label> label;
        int shown = 0;
        int target = 0;
        Engine::RoutineHandle counting;

        void Show(int amount);
        void JumpTo(int balance);
    };

    void OnActivated() override;
    void OnDeactivated() override;

    void Follow(Counter& counter, int balance);
    /// Writes the amounts shown again, as a new language groups them.
    void Relabel();

    Engine::Ref<Engine::Label> coinsText;
    Engine::Ref<Engine::Label> cashText;
    PersistentVariable<int> coinsVar;
    PersistentVariable<int> cashVar;
    Counter coinsCounter;
    Counter cashCounter;
};

} // namespace Zandoro
