/*
 * Draws one store slot and passes a tap on its button to the store's controller. Whatever slot the
 * controller returns replaces the one held, and the view is redrawn from it after every tap, even
 * one that bought nothing.
 */
#include "economy/restock/NItemStoreController.h"

#include "dialogue/localization/Localization.h"
#include "economy/restock/NStoreControllerBase.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Kestrune::Inventory {

void NItemStoreControllerBase::Setup(std::shared_ptr<NStoreItemBase> slot,
                                     const Engine::Ref<NStoreControllerBase>& store) {
    model = std::move(slot);
    controller = store;
}

void NItemStoreController::Describe(Engine::Type<NItemStoreController>& type) {
    type.Field("itemImage", &NItemStoreController::itemImage)
        .Field("price", &NItemStoreController::price)
        .Field("buyButton", &NItemStoreController::buyButton)
        .State("sold", &NItemStoreController::IsSold);
}

void NItemStoreController::Setup(std::shared_ptr<NStoreItemBase> slot, const Engine::Ref<NStoreControllerBase>& store) {
    NItemStoreControllerBase::Setup(std::move(slot), store);
    buyButton->onClick.AddOnce(this, &NItemStoreController::OnBuy);
    Show();
}

void NItemStoreController::OnBuy() {
    if (!IsSold()) {
        model = controller->OnBuyItem(model);
    }
    Show();
}

bool NItemStoreController::IsSold() const {
    // A missing slot and a slot without an item both count as sold. The order matters: each test
    // guards the next from a null pointer, and `Show` relies on the result before it reads the
    // cost and the sprite.
    return !model || !model->InventoryItem() || model->SerializedData().tierUnlocked;
}

void NItemStoreController::Show() {
    itemImage->SetEnabled(!IsSold());
    if (IsSold()) {
        price->SetText(Localization::Get("Store_Sold"));
        Localization::ApplyFont(*price, 0);
    } else {
        price->SetText(Localization::Grouped(model->Cost()));
        itemImage->SetSprite(model->InventoryItem()->Sprite());
    }
}

} // namespace Kestrune::Inventory
