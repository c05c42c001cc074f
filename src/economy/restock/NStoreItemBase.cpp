/*
 * Prices one slot and carries out its purchase or sale. The controller hands it a saved record,
 * whose tierUnlocked flag blocks a second purchase; setting that flag after a successful OnBuy is
 * left to the controller.
 */
#include "economy/restock/NStoreItemBase.h"

#include "economy/restock/NStoreControllerBase.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Numbers.h"
#include "engine/core/Type.h"

namespace Kestrune::Inventory {
namespace {

constexpr int costWithoutEntry = 1000;

} // namespace

void NStoreItemSerializable::Describe(Engine::Type<NStoreItemSerializable>& type) {
    type.Field("itemId", &NStoreItemSerializable::itemId)
        .Field("tierUnlocked", &NStoreItemSerializable::tierUnlocked)
        .Field("prefId", &NStoreItemSerializable::prefId);
}

NStoreItemBase::NStoreItemBase(Engine::Ref<InventoryItemBase> inventoryItem, Engine::Ref<GenericObject> item,
                               Engine::Ref<NEconomyModifier> modifier, int index)
    : item(std::move(item)), inventoryItem(std::move(inventoryItem)), index(index), modifier(std::move(modifier)) {}

// A slot without an item counts as 1000, which also decides its place when candidates are sorted
// by cost.
int NStoreItemBase::Cost() const {
    if (!item) {
        return costWithoutEntry;
    }
    return modifier ? modifier->GetPrice(item->costAmmount) : item->costAmmount;
}

bool NStoreItemBase::OnBuy(const NStoreControllerBase& controller, int quantity) const {
    if (serialized.tierUnlocked) {
        return false;
    }
    const auto product = item.As<ProductObject>();
    return product ? controller.Store()->buyProduct(product, quantity)
                   : controller.Store()->buyService(index, quantity);
}

// Needs an item that is a ProductObject, as the product is used unchecked. The sum is made in 64
// bits, so a balance near the int limit cannot wrap before it is saturated.
void NStoreItemBase::OnSell() const {
    const auto product = item.As<ProductObject>();
    product->SetCurrencyValue(Engine::Numbers::Saturate(std::int64_t{product->CurrencyValue()} + product->sellAmmount));
    inventoryItem->AddPersistent(-1);
}

} // namespace Kestrune::Inventory
