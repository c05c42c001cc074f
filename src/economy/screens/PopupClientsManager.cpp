/*
 * Lists the customers of one tab and counts those already met. Choosing a tab rebuilds the rows
 * from a hidden template, locks them all, and then unlocks and names the ones for which GetNameKey
 * returns text. Rows of met customers are finally moved to the front, and the list scrolls back to
 * its start a moment later. A row's enabled flag carries "met" from LoadItems to ReorderItems.
 */
#include "economy/screens/PopupClientsManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/decoration/ItemContent.h"
#include "economy/screens/DecorationItemManager.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

/// A customer's count: 2 or more once met. An undeclared count reads as met.
constexpr int met = 2;
constexpr double scrollDelay = 0.1;

} // namespace

void PopupClientsManager::Describe(Type<PopupClientsManager>& type) {
    using Popup = PopupClientsManager;
    type.Base<ModalWithClosePopup>()
        .Field("itemContent", &Popup::itemContent)
        .Field("itemManagerReference", &Popup::itemManagerReference)
        .Field("scrollRect", &Popup::scrollRect)
        .Field("counter", &Popup::counter)
        .Field("tabs", &Popup::tabs)
        .Field("tabSprite", &Popup::tabSprite)
        .Field("chosenTabSprite", &Popup::chosenTabSprite)
        .State("itemManagers", &Popup::itemManagers)
        .Method("SelectItemContent", &Popup::SelectItemContent);
}

void PopupClientsManager::OnActivated() {
    ModalWithClosePopup::OnActivated();
    SelectItemContent(static_cast<int>(CustomerType::normal));
}

void PopupClientsManager::SelectItemContent(int tab) {
    // Tabs count from 1 and contents from 0, so tab 3 opens content 2. A number out of range gives
    // an empty list with the counter at 0/0.
    const int index = tab - static_cast<int>(CustomerType::normal);
    LoadItems(index >= 0 && index < itemContent.Count() ? itemContent[index] : Ref<ItemContent>());
    ShowChosenTab(index);
    StartRoutine(UpdateScroll());
}

void PopupClientsManager::ShowChosenTab(int index) const {
    for (int i = 0; i < tabs.Count(); ++i) {
        tabs[i]->SetSprite(i == index ? chosenTabSprite : tabSprite);
    }
}

// Choosing tabs quickly may start this more than once, but each run only scrolls to the start.
Routine PopupClientsManager::UpdateScroll() {
    co_await Seconds(scrollDelay);
    scrollRect->ScrollToStart();
}

// The template must never be in itemManagers, or it would be destroyed with the old rows.
void PopupClientsManager::CreateDecorationItem(int count) {
    Object& original = itemManagerReference->Owner();
    original.SetActive(false);
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        Destroy(Ref<Object>(&row->Owner()));
    }
    itemManagers.clear();
    for (int i = 0; i < count; ++i) {
        const Ref<Object> copy = Instantiate(Ref<Object>(&original), original.Parent());
        // The template was switched off above, so its copies have to be switched on one by one.
        copy->SetActive(true);
        itemManagers.push_back(copy->Get<DecorationItemManager>());
    }
}

// Puts every row in the unmet state; LoadItems then lifts the lock only where it has a name.
void PopupClientsManager::ClearItems() const {
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        row->enabled = false;
        row->ShowLock(true);
        row->icon->Owner().SetActive(true);
        row->textMP->SetText("");
    }
}

void PopupClientsManager::LoadItems(const Ref<ItemContent>& content) {
    // Without content this is 0, so the loop below never touches the null reference.
    const int options = content ? content->selectedItems.Count() : 0;
    CreateDecorationItem(options);
    ClearItems();
    int named = 0;
    for (int i = 0; i < options && i < itemManagers.Count(); ++i) {
        const ProductData& option = content->itemData->items.at(content->selectedItems[i]);
        const Ref<DecorationItemManager>& row = itemManagers[i];
        const std::string name = GetNameKey(option.itemInventoryVariable, *content->itemData->store);
        // Before they are met, their shape alone says who is still to come.
        row->icon->SetSprite(name.empty() && option.silhouette ? option.silhouette : option.sprite);
        if (!name.empty()) {
            ++named;
            row->textMP->SetText(name);
            row->ShowLock(false);
            row->enabled = true;
        }
    }
    // An option whose product is not found still counts in the total, so the first number may
    // never reach the second.
    counter->SetText(fmt::format("{}/{}", named, options));
    ReorderItems(named);
}

// Returns the translated name, not its key. LoadItems takes empty text to mean unmet, so a name
// translated to nothing would count as unmet too.
std::string PopupClientsManager::GetNameKey(const std::string& itemGuid, const NStoreObject& store) const {
    const std::optional<Guid> guid = Guid::Parse(itemGuid);
    // A saved count of 1 is still unmet and 2 is met. The fallback is the largest int, so a
    // variable that was never declared passes as met.
    const int count = guid ? SaveManager::GetPersistentVariable<int>(*guid, std::numeric_limits<int>::max()) : 0;
    const Ref<ProductObject> product = guid ? store.GetProductByGUID(*guid) : nullptr;
    if (!product) {
        Log::Warning("There is a item without variable");
        return "";
    }
    return count < met ? "" : Localization::Get(product->nameKey);
}

// The argument must equal the number of enabled rows, as it ends the loop early. With the first of
// three rows unmet, the second moves to 0 and the third to 1, leaving the unmet one behind them.
void PopupClientsManager::ReorderItems(int named) const {
    // Those who have been met come first, in their order.
    int placed = 0;
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        if (placed == named) {
            break;
        }
        if (row->enabled) {
            row->Owner().SetSiblingIndex(placed++);
        }
    }
}

// Gives the main HUD its input back before the base class closes the popup.
void PopupClientsManager::Close() {
    ZDGameManager::MainHud()->EnableInteraction(true);
    ModalWithClosePopup::Close();
}

} // namespace Zandoro
