#pragma once

#include "economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Zandoro {

/// The coin or the bills beside a price.
class CurrencySprites final : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrencySprites>& type);

    void SetSprite(CurrencyType currency) const;
    void HideCurrencyImage() const;

private:
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Sprite> coinSprite;
    Engine::Ref<Engine::Sprite> billsSprite;
};

} // namespace Zandoro
