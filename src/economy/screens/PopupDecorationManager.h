#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Kestrune::Inventory {
class ProductObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

class DecorationItemManager;
class ItemContent;
class RestaurantDecorationController;

/// A furniture chooser with a fixed set of rows: the options of a slot fill them in order, and the rows left over are
/// hidden. Like "Menu_Furniture", a tap chooses an owned look or arms one for sale, and a second tap buys it.
class PopupDecorationManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupDecorationManager>& type);

    void InitPopup(const Engine::Ref<ItemContent>& content, const Engine::Ref<RestaurantDecorationController>& owner);
    void LoadItems();
    void OnClickItem(int row);
    void OnClickPurchaseProduct();
    void SelectItem();
    void PurchaseLastSelectedItem(bool comesFromAd);
    void SaveSelectedItem() const;

private:
    void ResetRows() const;
    /// Whether the player has enough of the price that a video may make up the rest.
    bool CanBuyWithVideo(const Kestrune::Inventory::ProductObject& product) const;
    void OfferVideo();
    void OnPurchaseAdWatched(bool watched);

    Engine::List<Engine::Ref<DecorationItemManager>> itemManagers;
    Engine::Ref<ItemContent> itemContent;
    Engine::Ref<RestaurantDecorationController> slot;
    Engine::Ref<DecorationItemManager> selectedItemManager;
    /// The share of the price, in percent, that the balance must hold for a video to be offered for the rest.
    int percentageNeededToShowAdPopup = 0;
};

} // namespace Zandoro
