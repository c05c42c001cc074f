#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

class FurnitureItemManager;
class HandMaskUI;
class ItemContent;
class RestaurantDecorationController;

/// "Menu_Furniture": one row for each option of the slot that was tapped. An owned option is chosen with a tap, a new
/// one is bought with a second. It is built afresh at every opening.
class PopupFurnitureManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupFurnitureManager>& type);

    void InitPopup(const Engine::Ref<ItemContent>& content, const Engine::Ref<RestaurantDecorationController>& slot);
    const Engine::List<Engine::Ref<FurnitureItemManager>>& ItemManagers() const { return itemManagers; }

    /// Every row but that one.
    void DeselectItems(int rowIndex) const;
    void DisablePurchasesButtons(int rowIndex) const;

    void Close() override;
    /// In the tutorial, closing the chooser is also what a hand points at.
    void OnCloseButton() override;

private:
    void ClearItems();
    void InstantiateItemManagers();
    void LoadItems();
    /// The options that can be had come first.
    void ReorderItems() const;

    Engine::Ref<ItemContent> itemContent;
    Engine::Ref<RestaurantDecorationController> slot;
    Engine::Ref<FurnitureItemManager> refencenItemManager;
    Engine::List<Engine::Ref<FurnitureItemManager>> itemManagers;
    /// The tutorial's hands on the second row: choosing it, and buying it.
    Engine::List<Engine::Ref<HandMaskUI>> handMaskUI;
};

} // namespace Zandoro
