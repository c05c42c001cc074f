#include "economy/CurrencySprites.h"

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

void CurrencySprites::HideCurrencyImage() const {
    currencyImage->SetEnabled(false);
}

} // namespace Zandoro
