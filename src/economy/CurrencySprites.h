#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <vector>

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
    /// Fades a price that its balance cannot pay, as a spent offer is greyed; it still answers a tap, which says what
    /// is missing.
    static void ShowAffordable(Engine::Object& price, bool affordable);
    /// Has `row` told of every change to the coins or the cash, until `StopListening`.
    static void ListenToBalances(auto* row, auto method) {
        for (Engine::Event<>* changed : BalanceEvents()) {
            changed->AddOnce(row, method);
        }
    }
    static void StopListening(const Engine::Tracked* row);

private:
    static std::vector<Engine::Event<>*> BalanceEvents();

    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Sprite> coinSprite;
    Engine::Ref<Engine::Sprite> billsSprite;
};

} // namespace Zandoro
