#pragma once

#include "engine/scene/Component.h"
#include "narrative/inventory/NInventoryItem.h"

namespace Kestrune::NarrativeEngine {

namespace NPrefsDefinitions {

inline constexpr std::string_view INVENTORY_ITEM_KEY = "INVENTORY_ITEM_{0}";
std::string INVENTORY_ITEM(int itemId);

} // namespace NPrefsDefinitions

/// A small inventory of one kind, whose amounts are kept in the preferences. An item's id is its place in the list.
class NInventoryControllerBase : public Engine::Component {
public:
    static void Describe(Engine::Type<NInventoryControllerBase>& description);

    eInventoryType InventoryType() const { return type; }
    virtual bool IsItemUnlocked(int itemId) const;
    /// No more than the item's limit.
    int GetItemAmmount(int itemId) const;
    template <class Item = NInventoryItem>
    Engine::Ref<Item> GetItem(int index) const {
        return items.HasIndex(index) ? items[index].As<Item>() : nullptr;
    }

protected:
    NInventoryControllerBase() = default;

    void OnCreated() override;
    virtual std::string GetItemsPath() const;

private:
    eInventoryType type{};
    Engine::List<Engine::Ref<NInventoryItem>> items;
};

class NItemsInventory final : public NInventoryControllerBase {};
class NSystemInventory final : public NInventoryControllerBase {};

} // namespace Kestrune::NarrativeEngine
