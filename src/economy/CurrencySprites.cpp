/*
 * Chooses the picture beside a price and fades prices that the balance cannot pay. An inventory
 * entry is turned into a currency first, then into one of two sprites, so the choice is made in
 * one place. The listening helpers share one lookup of the two saved balances, which keeps
 * subscribing and unsubscribing on the same events.
 */
#include "economy/CurrencySprites.h"

#include "economy/trading/GenericObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Readable, yet plainly out of reach beside a price that can be paid.
constexpr float unaffordableAlpha = 0.4F;

} // namespace

void CurrencySprites::Describe(Type<CurrencySprites>& type) {
    type.Field("currencyImage", &CurrencySprites::currencyImage)
        .Field("coinSprite", &CurrencySprites::coinSprite)
        .Field("billsSprite", &CurrencySprites::billsSprite);
}

void CurrencySprites::SetSprite(CurrencyType currency) const {
    // HideCurrencyImage may have switched the image off for a free item, so it is switched on
    // again. Only Coins gets the coin; Cash, All and None alike get the bills.
    currencyImage->SetEnabled(true);
    currencyImage->SetSprite(currency == CurrencyType::Coins ? coinSprite : billsSprite);
}

void CurrencySprites::ShowCurrencyOf(const Kestrune::Inventory::GenericObject& entry) const {
    SetSprite(entry.defaultCurrency ? CurrencyType::Coins : CurrencyType::Cash);
}

void CurrencySprites::ShowOn(Object& icon, const Kestrune::Inventory::GenericObject& entry) {
    if (const Ref<CurrencySprites> sprites = icon.Get<CurrencySprites>()) {
        sprites->ShowCurrencyOf(entry);
    } else {
        Log::Error("{}: a price's icon without its currency sprites", icon.Name());
    }
}

void CurrencySprites::HideCurrencyImage() const {
    currencyImage->SetEnabled(false);
}

void CurrencySprites::ShowAffordable(Object& price, bool affordable) {
    // The group is added on first use, so a price needs none beforehand.
    price.GetOrAdd<CanvasGroup>()->SetAlpha(affordable ? 1 : unaffordableAlpha);
}

std::vector<Event<>*> CurrencySprites::BalanceEvents() {
    std::vector<Event<>*> events;
    for (const std::string_view balance : {"Currency_0_coins", "Currency_1_cash"}) {
        // A balance that the save does not know is skipped, and the other is still followed.
        if (VariableBase* variable = SaveManager::GetPersistentVariableBase("Currency", balance)) {
            events.push_back(&variable->ChangeVariableEvent);
        }
    }
    return events;
}

void CurrencySprites::StopListening(const Tracked* row) {
    for (Event<>* changed : BalanceEvents()) {
        changed->RemoveAllOf(row);
    }
}

} // namespace Zandoro
