/*
 * Fills the furniture chooser with one row for each option of a slot and keeps those rows in step.
 * InitPopup does the building by copying a template row, handing each copy its data and then
 * sorting the copies on screen. Afterwards a row calls back with its own index to reset the
 * others. Closing gives control back to the main HUD.
 */
#include "economy/decoration/PopupFurnitureManager.h"

#include "economy/decoration/FurnitureItemManager.h"
#include "economy/decoration/ItemContent.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/HandMaskUI.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

void PopupFurnitureManager::Describe(Type<PopupFurnitureManager>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("refencenItemManager", &PopupFurnitureManager::refencenItemManager)
        .Field("handMaskUI", &PopupFurnitureManager::handMaskUI)
        .State("itemManagers", &PopupFurnitureManager::itemManagers);
}

// The order matters: the old rows go before new ones join the list, and sorting comes last because
// it asks each row whether it is enabled, which is settled only once the row has its data.
void PopupFurnitureManager::InitPopup(const Ref<ItemContent>& content,
                                      const Ref<RestaurantDecorationController>& owner) {
    itemContent = content;
    slot = owner;
    ClearItems();
    InstantiateItemManagers();
    LoadItems();
    ReorderItems();
}

void PopupFurnitureManager::ClearItems() {
    // The list holds the row components, so it is their owning objects that are destroyed, and
    // then the list is emptied so that no later loop meets a destroyed row.
    for (const Ref<FurnitureItemManager>& row : itemManagers) {
        Destroy(Ref<Object>(&row->Owner()));
    }
    itemManagers.clear();
}

void PopupFurnitureManager::InstantiateItemManagers() {
    // The row that the tutorial's hands point at.
    constexpr int tutorialRow = 1;
    Object& original = refencenItemManager->Owner();
    // The template is switched on only while it is copied, so that the copies start active, and is
    // hidden again after the loop.
    original.SetActive(true);
    const bool inTutorial = !ZDTutorialManager::isTutorialFinished();
    for (int i = 0; i < static_cast<int>(itemContent->selectedItems.size()); ++i) {
        const Ref<Object> copy = Instantiate(Ref<Object>(&original), original.Parent());
        copy->SetName(fmt::format("{}-{}", original.Name(), i));
        itemManagers.push_back(copy->Get<FurnitureItemManager>());
        // Rows count from 0, so this is the second option; a slot with a single option leaves the
        // masks as they were.
        if (inTutorial && i == tutorialRow) {
            for (const Ref<HandMaskUI>& mask : handMaskUI) {
                mask->SetSpecificRect(copy);
            }
        }
    }
    original.SetActive(false);
}

void PopupFurnitureManager::LoadItems() {
    const ItemData& data = *itemContent->itemData;
    for (int i = 0; i < static_cast<int>(itemManagers.size()); ++i) {
        // Two steps of indexing: with selectedItems {4, 0}, row 0 takes item 4 of the data and row
        // 1 takes item 0.
        const std::string& guid = data.items.at(itemContent->selectedItems[i]).itemInventoryVariable;
        itemManagers[i]->SetData(i, itemContent, guid, slot, Ref<PopupFurnitureManager>(this));
        itemManagers[i]->StartItemManager();
    }
}

// Two passes, enabled rows first, each keeping the order of the list. If only row 0 of three is
// disabled, rows 1, 2 and 0 take places 0, 1 and 2. The list itself is not sorted, so it still
// matches selectedItems.
void PopupFurnitureManager::ReorderItems() const {
    int place = 0;
    for (const bool enabled : {true, false}) {
        for (const Ref<FurnitureItemManager>& row : itemManagers) {
            if (row->ItemEnabled() == enabled) {
                row->Owner().SetSiblingIndex(place++);
            }
        }
    }
}

void PopupFurnitureManager::DeselectItems(int rowIndex) const {
    for (const Ref<FurnitureItemManager>& row : itemManagers) {
        // Compares the index given in SetData, not the place on screen, which ReorderItems may
        // have changed.
        if (row->Index() != rowIndex) {
            row->DeselectItem();
        }
    }
}

void PopupFurnitureManager::DisablePurchasesButtons(int rowIndex) const {
    for (const Ref<FurnitureItemManager>& row : itemManagers) {
        if (row->Index() != rowIndex) {
            row->DisablePurchaseButton();
        }
    }
}

void PopupFurnitureManager::OnCloseButton() {
    ZDTutorialManager::CallHideHandEvent();
    ModalWithClosePopup::OnCloseButton();
}

void PopupFurnitureManager::Close() {
    ZDGameManager::MainHud()->EnableInteraction(true);
    ModalWithClosePopup::Close();
}

} // namespace Zandoro
