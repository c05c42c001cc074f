/*
 * Loads the items of one inventory type and reads their amounts from the preferences, where one
 * key per item id both marks the item as unlocked and holds its amount.
 */
#include "narrative/inventory/NInventoryControllerBase.h"

#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "narrative/authoring/ResourcePaths.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

std::string NPrefsDefinitions::INVENTORY_ITEM(int itemId) {
    return Text::Format(INVENTORY_ITEM_KEY, itemId);
}

void NInventoryControllerBase::Describe(Type<NInventoryControllerBase>& description) {
    description.Field("type", &NInventoryControllerBase::type).State("items", &NInventoryControllerBase::items);
}

void NInventoryControllerBase::OnCreated() {
    // The order returned here fixes the item ids, and so which stored amount belongs to which
    // item.
    items = Assets::LoadAll<NInventoryItem>(GetItemsPath());
}

std::string NInventoryControllerBase::GetItemsPath() const {
    return NarrativeEnginePaths::GetItemsScriptableObjectPath(type);
}

bool NInventoryControllerBase::IsItemUnlocked(int itemId) const {
    // The presence of the key is what counts, so a stored 0 still means unlocked.
    return Preferences::HasKey(NPrefsDefinitions::INVENTORY_ITEM(itemId));
}

int NInventoryControllerBase::GetItemAmmount(int itemId) const {
    const Ref<NInventoryItem> item = GetItem(itemId);
    if (!item || !IsItemUnlocked(itemId)) {
        return 0;
    }
    const double stored = Preferences::GetInt(NPrefsDefinitions::INVENTORY_ITEM(itemId));
    // A stored 120 with a limit of 99 gives 99, and a negative amount gives 0.
    return static_cast<int>(std::max(0.0, std::min<double>(stored, item->topLimit)));
}

} // namespace Kestrune::NarrativeEngine
