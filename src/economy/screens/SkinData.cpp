/*
 * Describes the outfit catalogue and answers what the staff screens ask of it: whether an outfit
 * is unlocked, which product sells it and which portrait an employee shows. An outfit's
 * itemInventoryVariable is the one link to both the saved unlock value and the store's product.
 * Validate checks ahead of use the rules the screens rely on, such as the first outfit being the
 * free everyday one.
 */
#include "economy/screens/SkinData.h"

#include <fmt/core.h>

#include "dialogue/localization/Localization.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Enum.h"
#include "engine/core/Problems.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBaseProperty.h"
#include "restaurant/staff/EmployeeData.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Hiring, the staff screen and the unlocks all find an employee's products by their names.
std::string_view FlawOf(const SkinSprites& outfit, bool everyday, const std::string& kind, const NStoreObject& store) {
    // The checks run in order and the first that fails gives the text, so later ones can rely on
    // the product being there. An empty text means no flaw.
    const auto product = outfit.ProductIn(store);
    if (!product || !store.itemIds.Contains(product->id)) {
        return "is not sold by the store";
    }
    // Each comparison has to agree with the place: a first outfit priced 50 fails, and so does a
    // second one priced 0 or with the key "main".
    if (everyday != (product->descriptionKey == "main") || everyday != (product->costAmmount == 0)) {
        return "must be free and have the description key \"main\" if it is the first, and only then";
    }
    // For a kind named Taster the first outfit needs "Taster" somewhere in its product's name, and
    // every other one "_Taster".
    if (product->name().find(everyday ? kind : "_" + kind) == std::string::npos) {
        return "needs the employee's kind in its name";
    }
    return outfit.idle.empty() ? "has no idle picture for the screens" : "";
}

} // namespace

void SkinSprites::Describe(Type<SkinSprites>& type) {
    type.Field("itemInventoryVariable", &SkinSprites::itemInventoryVariable, VariableBaseProperty::Of<int>())
        .Field("idle", &SkinSprites::idle)
        .Field("walk", &SkinSprites::walk)
        .Field("sit", &SkinSprites::sit)
        .Field("eat", &SkinSprites::eat)
        .Field("happy", &SkinSprites::happy);
}

bool SkinSprites::IsUnlocked() const {
    // The id that finds the product also names a saved number, and any value but 0 means unlocked.
    return SaveManager::GetPersistentVariable<int>(Guid::Parse(itemInventoryVariable).value_or(Guid())) != 0;
}

Ref<ProductObject> SkinSprites::ProductIn(const NStoreObject& store) const {
    // Callers must allow for a null result; the outfit store leaves such a row locked.
    return store.GetProductByGUID(Guid::Parse(itemInventoryVariable).value_or(Guid()));
}

void SkinJsonClass::Describe(Type<SkinJsonClass>& type) {
    type.Field("employeesType", &SkinJsonClass::employeesType)
        .Field("characterIcon", &SkinJsonClass::characterIcon)
        .Field("nameKey", &SkinJsonClass::nameKey, Localization::textKey)
        .Field("roleKey", &SkinJsonClass::roleKey, Localization::textKey)
        .Field("descriptionKey", &SkinJsonClass::descriptionKey, Localization::textKey)
        .Field("effectKey", &SkinJsonClass::effectKey, Localization::textKey)
        .Field("unlockKey", &SkinJsonClass::unlockKey, Localization::textKey)
        .Field("unlockIcon", &SkinJsonClass::unlockIcon)
        .Field("friendshipLevel", &SkinJsonClass::friendshipLevel, VariableBaseProperty::Of<int>())
        .Field("skin", &SkinJsonClass::skin);
}

// Returns the first idle picture of the outfit the record says is worn. If that outfit has no
// product or no picture, the loop finds nothing and the general icon stands in.
Ref<Sprite> SkinJsonClass::PortraitIn(const EmployeeData& record, const NStoreObject& store) const {
    for (int place = 0; place < skin.Count(); ++place) {
        const SkinSprites& outfit = skin[place];
        const Ref<ProductObject> product = outfit.ProductIn(store);
        // The product is tested first because its inventory id is needed to ask the record.
        if (product && !outfit.idle.empty() && record.Wears(product->inventoryId, place)) {
            return outfit.idle.front();
        }
    }
    return characterIcon;
}

void SkinData::Describe(Type<SkinData>& type) {
    type.Field("store", &SkinData::store)
        .Field("collectionName", &SkinData::collectionName)
        .Field("inventoryCollection", &SkinData::inventoryCollection)
        .Field("skinData", &SkinData::skinData);
}

void SkinData::Validate(Problems& problems) const {
    if (!store) {
        problems.Add(Origin(), "an outfit catalogue needs a store");
        // Nothing further can be checked without a store, since FlawOf looks up every outfit in
        // it.
        return;
    }
    if (collectionName != EmployeeData::collection) {
        // Everybody else writes the records there, so the staff would never find what they wear.
        problems.Add(Origin(), fmt::format("the employees' records are kept in {}", EmployeeData::collection));
    }
    for (const SkinJsonClass& entry : skinData) {
        for (int place = 0; place < entry.skin.Count(); ++place) {
            const std::string kind = EnumName(entry.employeesType);
            // Place 0 is the everyday outfit, the same place that the outfit store counts as
            // owned. Each outfit reports one flaw at most, so mending it may bring up the next.
            if (const auto flaw = FlawOf(entry.skin[place], place == 0, kind, *store); !flaw.empty()) {
                problems.Add(Origin(), fmt::format("outfit {} of the {} {}", place, kind, flaw));
            }
        }
    }
}

} // namespace Zandoro
