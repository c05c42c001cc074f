#pragma once

#include "economy/decoration/FurnitureType.h"
#include "economy/inventory/InventoryType.h"
#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

/// One option that a slot or a screen can offer.
struct ProductData {
    static void Describe(Engine::Type<ProductData>& type);

    Engine::Ref<Engine::Sprite> sprite;
    /// What the chooser shows in its place, for a look too wide to read at the size of an option: a tile of a floor
    /// or of a wall. Without one the chooser shows the sprite.
    Engine::Ref<Engine::Sprite> swatch;
    /// What the customers' album shows of a customer not yet met: its shape in one flat shade.
    Engine::Ref<Engine::Sprite> silhouette;
    /// The pieces that go with it, such as a table's stools.
    Engine::List<Engine::Ref<Engine::Sprite>> extraSprites;
    /// The GUID of its inventory item's count.
    std::string itemInventoryVariable;
    /// Further GUIDs; the first is that of an upgrade level.
    Engine::List<std::string> extraVariable;

    const Engine::Ref<Engine::Sprite>& Picture() const { return swatch ? swatch : sprite; }
};

/// All the options of one kind, and the store that sells them.
class ItemData final : public Engine::Asset {
public:
    static void Describe(Engine::Type<ItemData>& type);

    FurnitureType furnitureType = FurnitureType::None;
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
    std::string gameplayCollection;
    eInventoryType inventoryType = eInventoryType::System;
    int restaurantNumber = 1;
    Engine::List<ProductData> items;
};

/// The options that one slot or screen offers.
class ItemContent final : public Engine::Asset {
public:
    static void Describe(Engine::Type<ItemContent>& type);

    void Validate(Engine::Problems& problems) const override;

    Engine::Ref<ItemData> itemData;
    /// Places in the data's items, in the order shown.
    Engine::List<int> selectedItems;
};

} // namespace Zandoro
