#pragma once

#include "economy/decoration/FurnitureItemManager.h"

namespace Zandoro {

/// An option of the staff and outfit screens, which set its fields themselves: a picture, a price until it is
/// bought with the star points that buying it earns, a lock while it cannot be had (with, for an outfit, the points it
/// will earn and word that a gift unlocks it), and a frame around the one in use.
class DecorationItemManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<DecorationItemManager>& type);

    void SetColor(EdgeColor color) const;
    void ClearData();
    /// Shows the price, or nothing once it costs nothing.
    void ShowCost() const;
    /// Fades the price while its balance falls short of it.
    void ShowAffordable() const;
    /// The points towards the next star that buying it earns; hidden once it is owned, or with every star won.
    void ShowPoints(bool forSale) const;
    void ShowSelected(bool shown) const;
    void ShowLock(bool shown) const;
    /// Says, in place of the price, that a gift unlocks it.
    void ShowGift(bool shown) const;

    int spriteIndex = -1;
    int cost = 0;
    bool enabled = false;
    bool purchased = false;
    bool enablePurchase = false;
    bool isAvailable = false;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Object> selected;
    Engine::Ref<Engine::Image> edge;
    Engine::Ref<Engine::Object> purchaseText;
    Engine::Ref<Engine::Object> coin;
    Engine::Ref<Engine::Object> lockGO;
    Engine::Ref<Engine::Label> textMP;
    /// Left unset on the staff portraits, which sell nothing.
    Engine::Ref<Engine::Label> pointsText;
    Engine::Ref<Engine::Object> giftGO;
    Engine::Color normalColor;
    Engine::Color selectionColor;
    Engine::Ref<Kestrune::Inventory::ProductObject> product;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Zandoro
