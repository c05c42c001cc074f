#include "economy/CurrencySprites.h"

#include "economy/trading/GenericObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Zandoro {

using namespace Engine;

void CurrencySprites::Describe(Type<CurrencySprites>& type) {
    type.Field("currencyImage", &CurrencySprites::currencyImage)
        .Field("coinSprite", &CurrencySprites::coinSprite)
        .Field("billsSprite", &CurrencySprites::billsSprite);
}

void CurrencySprites::SetSprite(CurrencyType currency) const {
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

} // namespace Zandoro
