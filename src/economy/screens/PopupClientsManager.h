#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
class Sprite;
} // namespace Engine

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

class DecorationItemManager;
class ItemContent;

/// "Menu_NEWClient": the customers of one tab, named once they have been met, and how many of them that is. The chosen
/// tab wears its own face, so that the player sees whose list is open.
class PopupClientsManager final : public ModalWithClosePopup {
public:
    /// The tabs follow it from 1 to 4.
    enum class CustomerType { none, normal, special, celeb, bad, ad };

    static void Describe(Engine::Type<PopupClientsManager>& type);

    void SelectItemContent(int tab);
    /// An empty content gives an empty list.
    void LoadItems(const Engine::Ref<ItemContent>& content);
    /// The customer's name once met, else nothing.
    std::string GetNameKey(const std::string& itemGuid, const Kestrune::Inventory::NStoreObject& store) const;
    void ReorderItems(int named) const;
    void CreateDecorationItem(int count);
    void ClearItems() const;
    void Close() override;

private:
    void OnActivated() override;
    Engine::Routine UpdateScroll();
    void ShowChosenTab(int index) const;

    Engine::List<Engine::Ref<ItemContent>> itemContent;
    Engine::Ref<DecorationItemManager> itemManagerReference;
    Engine::List<Engine::Ref<DecorationItemManager>> itemManagers;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Label> counter;
    /// The tab buttons, in the order of the contents.
    Engine::List<Engine::Ref<Engine::Image>> tabs;
    Engine::Ref<Engine::Sprite> tabSprite;
    Engine::Ref<Engine::Sprite> chosenTabSprite;
};

} // namespace Zandoro
