/*
 * Draws one option row from the public fields that its screen fills in. The screen sets product,
 * cost and the flags first and then calls the Show methods, which only read them. While the row is
 * active it also listens to the balances, so the price fades or recovers without the screen's
 * help. The price label, the points label and the selection mark each sit in a parent object that
 * is switched along with them.
 */
#include "economy/screens/DecorationItemManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencySprites.h"
#include "economy/trading/GenericObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

void DecorationItemManager::Describe(Type<DecorationItemManager>& type) {
    using Row = DecorationItemManager;
    type.Field("icon", &Row::icon)
        .Field("selected", &Row::selected)
        .Field("edge", &Row::edge)
        .Field("purchaseText", &Row::purchaseText)
        .Field("coin", &Row::coin)
        .Field("lockGO", &Row::lockGO)
        .Field("textMP", &Row::textMP)
        .Field("pointsText", &Row::pointsText)
        .Field("giftGO", &Row::giftGO)
        .Field("normalColor", &Row::normalColor)
        .Field("selectionColor", &Row::selectionColor)
        .State("spriteIndex", &Row::spriteIndex)
        .State("cost", &Row::cost)
        .State("enabled", &Row::enabled)
        .State("purchased", &Row::purchased)
        .State("enablePurchase", &Row::enablePurchase)
        .State("isAvailable", &Row::isAvailable);
}

void DecorationItemManager::OnActivated() {
    CurrencySprites::ListenToBalances(this, &DecorationItemManager::ShowAffordable);
}

// Pairs with OnActivated. Balance changes while the row is inactive are missed, but ShowCost works
// the fading out again.
void DecorationItemManager::OnDeactivated() {
    CurrencySprites::StopListening(this);
}

void DecorationItemManager::ShowAffordable() const {
    // Balance changes also reach rows that are empty or already owned, and those have no price to
    // fade. At a cost of 100, a balance of 100 still counts as enough.
    if (product && cost != 0) {
        CurrencySprites::ShowAffordable(*textMP->Owner().Parent(), product->CurrencyValue() >= cost);
    }
}

// Any other EdgeColor leaves the edge as it is.
void DecorationItemManager::SetColor(EdgeColor color) const {
    if (color == EdgeColor::selected) {
        edge->SetColor(selectionColor);
    } else if (color == EdgeColor::normal) {
        edge->SetColor(normalColor);
    }
}

// Leaves the lock alone, so the caller must set it, as PopupDecorationManager::ResetRows does.
void DecorationItemManager::ClearData() {
    spriteIndex = -1;
    cost = 0;
    enabled = false;
    purchased = false;
    enablePurchase = false;
    product = nullptr;
    icon->SetSprite(nullptr);
    icon->Owner().SetActive(false);
    textMP->SetText("");
    textMP->Owner().Parent()->SetActive(false);
    purchaseText->SetActive(false);
    ShowPoints(false);
    ShowGift(false);
    ShowSelected(false);
    SetColor(EdgeColor::normal);
}

// Needs product and cost set beforehand. A cost of 0 hides the whole price tag and the points with
// it.
void DecorationItemManager::ShowCost() const {
    textMP->SetText(Localization::Grouped(cost));
    textMP->Owner().Parent()->SetActive(cost != 0);
    if (product) {
        CurrencySprites::ShowOn(*coin, *product);
    }
    ShowAffordable();
    ShowPoints(cost != 0);
}

void DecorationItemManager::ShowPoints(bool forSale) const {
    if (!pointsText) {
        return;
    }
    // Testing forSale first means that ShowPoints(false), as in ClearData, never asks for the
    // rating.
    const bool earns = forSale && !ZDGameManager::Rating()->HasTopRating();
    pointsText->Owner().Parent()->SetActive(earns);
    pointsText->SetText(earns ? fmt::format("+{}", RatingManager::GetPointsToAdd(cost)) : std::string());
}

void DecorationItemManager::ShowSelected(bool shown) const {
    selected->Parent()->SetActive(shown);
    selected->SetActive(shown);
}

void DecorationItemManager::ShowLock(bool shown) const {
    lockGO->SetActive(shown);
}

void DecorationItemManager::ShowGift(bool shown) const {
    if (giftGO) {
        giftGO->SetActive(shown);
    }
}

} // namespace Zandoro
