/*
 * Keeps the coin and cash labels in step with two saved balances. AddCurrency writes only to the
 * balance; the change event then calls UpdateCurrencyUI, which lets a counter run from the number
 * shown to the new one. On activation the counters jump to their balances instead, and a change of
 * language redraws them where they stand.
 */
#include "economy/CurrencyController.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/CountUp.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBetweenParticles = 0.05F;

} // namespace

void CurrencyController::Describe(Type<CurrencyController>& type) {
    type.Field("coinsText", &CurrencyController::coinsText)
        .Field("cashText", &CurrencyController::cashText)
        .Field("coinsVar", &CurrencyController::coinsVar)
        .Field("cashVar", &CurrencyController::cashVar)
        .Method("AddCurrency", &CurrencyController::AddCurrency)
        .Method("ClickOnCurrencyButton", &CurrencyController::ClickOnCurrencyButton);
}

std::string CurrencyController::Format(int amount) {
    return Localization::Grouped(amount);
}

void CurrencyController::OnActivated() {
    // Either balance may be null; its changes are then not followed.
    for (auto* balance : {CoinsBase(), CashBase()}) {
        if (balance != nullptr) {
            balance->ChangeVariableEvent.AddOnce(this, &CurrencyController::UpdateCurrencyUI);
        }
    }
    Localization::Localize().AddOnce(this, &CurrencyController::Relabel);
    // Changes made while this was inactive raised no call here, so the labels catch up at once,
    // without counting.
    SetCurrencyText();
}

void CurrencyController::OnDeactivated() {
    Localization::Localize().Remove(this, &CurrencyController::Relabel);
    for (auto* balance : {CoinsBase(), CashBase()}) {
        if (balance != nullptr) {
            balance->ChangeVariableEvent.RemoveAllOf(this);
        }
    }
}

void CurrencyController::AddCurrency(CurrencyType currency, int valueToAdd, int particlesToShow, Vec2 initialPos,
                                     bool /*customLayer*/, const std::string& layerName) {
    const bool isCoins = currency == CurrencyType::Coins;
    // Cooking and decorating suppress only the particles and the sound; the balance below changes
    // in any case.
    if (!ZDGameManager::IsCookingStationOn() && !ZDGameManager::IsDecorationModeOn()) {
        const Ref<ParticleController> particles = Orvik::ParticleController();
        // Relies on the order of ParticleSprites: coins at 0, cash at 1.
        particles->TrySpawnBunchOnLayer(particlesToShow, initialPos, particles->ParticleSprites()[isCoins ? 0 : 1],
                                        eParticleTarget::coins, secondsBetweenParticles, {}, {}, {}, true, layerName);
        ToolAudioManager::PlayEffect("SFX_Coin_3");
    }
    const PersistentVariable<int>& balance = isCoins ? coinsVar : cashVar;
    // Added in 64 bits, so the sum itself cannot overflow before Saturate brings it back to an
    // int.
    balance.SetValue(Numbers::Saturate(std::int64_t{balance.Value()} + valueToAdd));
}

void CurrencyController::SetCurrencyText() {
    coinsCounter.label = coinsText;
    cashCounter.label = cashText;
    coinsCounter.JumpTo(Coins());
    cashCounter.JumpTo(Cash());
}

void CurrencyController::UpdateCurrencyUI() {
    Log::Info("Currency Change Event");
    // Either balance's event leads here, and Follow passes over the counter whose balance is
    // unchanged.
    Follow(coinsCounter, Coins());
    Follow(cashCounter, Cash());
}

void CurrencyController::Relabel() {
    // Shows the number reached so far rather than the target, so a count that is under way is not
    // cut short.
    coinsCounter.Show(coinsCounter.shown);
    cashCounter.Show(cashCounter.shown);
}

void CurrencyController::ClickOnCurrencyButton() const {
    ZDGameManager::MainHud()->OnClickCurrencyButton();
}

void CurrencyController::Follow(Counter& counter, int balance) {
    // Compares with the target, because the shown number lags behind during a count. Without this,
    // a change in cash would restart a running count of coins.
    if (balance == counter.target) {
        return;
    }
    counter.target = balance;
    // The old count must end first, or two routines would write to the same label in turn.
    counter.counting.Stop();
    // Starts from the number on show: if a count from 100 to 150 has reached 120 when the balance
    // becomes 200, it goes on from 120. The callback holds a reference to the counter, so pass
    // only counters that outlive the count, such as this controller's members.
    counter.counting = StartRoutine(CountUp(counter.shown, balance, [&counter](int amount) { counter.Show(amount); }));
}

void CurrencyController::Counter::Show(int amount) {
    // Recorded even without a label, so that the next count knows where to start.
    shown = amount;
    if (label) {
        label->SetText(Format(amount));
    }
}

void CurrencyController::Counter::JumpTo(int balance) {
    // Otherwise a running count would overwrite the number set here.
    counting.Stop();
    target = balance;
    Show(balance);
}

} // namespace Zandoro
