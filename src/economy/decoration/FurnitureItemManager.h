#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Kestrune::Inventory {
class ProductObject;
}

namespace Zandoro {

class ItemContent;
class PopupFurnitureManager;
struct ProductData;
class RestaurantDecorationController;

/// How a row's border is drawn.
enum class EdgeColor { None, normal, selected };

/// One option in the furniture chooser: locked, for sale, owned, or the one the slot shows. The first tap on an option
/// for sale arms it, the second buys it. Each names its look, and one for sale says the star points it earns; so does a
/// locked one, which also says that it is won as a gift, since only a reward unlocks it.
class FurnitureItemManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<FurnitureItemManager>& type);
    /// Raised whenever a slot takes another option.
    static Engine::Event<>& OnDecorationChanged();

    void SetData(int rowIndex, const Engine::Ref<ItemContent>& content, std::string itemGuid,
                 const Engine::Ref<RestaurantDecorationController>& owner,
                 const Engine::Ref<PopupFurnitureManager>& chooser);
    void StartItemManager();
    void ClearData();

    void OnClickItem();
    void OnClickPurchaseProduct(bool skinFurniture);
    void SelectItem();
    void PurchaseLastSelectedItem(bool comesFromAd);

    void SetColor(EdgeColor color) const;
    void SaveSelectedItem() const;
    void DeselectItem() const;
    void DisablePurchaseButton();

    bool ItemEnabled() const { return itemEnabled; }
    bool IsPurchased() const { return purchased; }
    /// What buying it costs; 0 for a row whose store does not sell it.
    int Price() const;
    /// What the slot's store sells it as; null for a row that it does not sell.
    const Engine::Ref<Kestrune::Inventory::ProductObject>& Product() const { return product; }
    int Index() const { return index; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Fades the price of a look for sale while its balance falls short of it.
    void ShowAffordable() const;
    int Cost() const;
    /// The look of the slot that it offers.
    const ProductData& Option() const;
    void ShowAsBought() const;
    void ShowName() const;
    /// The points towards the next star that buying it earns; hidden once it is bought, or with every star won.
    void ShowPoints(bool earns) const;
    void ShowGift(bool locked) const;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Object> selected;
    Engine::Ref<Engine::Image> edge;
    Engine::Ref<Engine::Object> purchaseText;
    Engine::Ref<Engine::Object> coin;
    Engine::Ref<Engine::Object> patternGO;
    Engine::Ref<Engine::Object> lockGO;
    /// Under a locked look's padlock: how it is won.
    Engine::Ref<Engine::Object> giftGO;
    Engine::Ref<Engine::Label> textMP;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> pointsText;
    Engine::Color normalColor;
    Engine::Color selectionColor;

    int spriteIndex = -1;
    bool itemEnabled = false;
    bool purchased = false;
    bool enablePurchase = false;
    bool isAvailable = false;
    int index = 0;
    std::string sGuid;
    Engine::Ref<ItemContent> itemContent;
    Engine::Ref<Kestrune::Inventory::ProductObject> product;
    Engine::Ref<RestaurantDecorationController> slot;
    Engine::Ref<PopupFurnitureManager> popup;
};

} // namespace Zandoro
