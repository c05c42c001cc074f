#pragma once

#include "economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Kestrune::Inventory {
class GenericObject;
}

namespace Zandoro {

/// The coin or the bills beside a price.
class CurrencySprites final : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrencySprites>& type);

    void SetSprite(CurrencyType currency) const;
    /// The coin for an entry that is paid with the catalogue's own currency, the bills for one that names another.
    void ShowCurrencyOf(const Kestrune::Inventory::GenericObject& entry) const;
    /// The same on the icon of a row's price; an icon without these sprites keeps its picture, and says so.
    static void ShowOn(Engine::Object& icon, const Kestrune::Inventory::GenericObject& entry);
    void HideCurrencyImage() const;

private:
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Sprite> coinSprite;
    Engine::Ref<Engine::Sprite> billsSprite;
};

} // namespace Zandoro
