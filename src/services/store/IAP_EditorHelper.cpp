/*
 * Connects a buy button to the store through ToolIAPManager. Activation writes the price and
 * subscribes to the store's ready event, since the price may not be known yet; deactivation ends
 * the subscription. A tap starts the purchase, and its outcome is passed on through OnSuccess or
 * OnFail. The derived button puts the price into a localized sentence.
 */
#include "services/store/IAP_EditorHelper.h"

#include "dialogue/localization/Localization.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "services/store/OrvikStoreManager.h"
#include "services/store/ToolIAPManager.h"

namespace Zandoro {

using namespace Engine;

void IAP_EditorHelper::Describe(Type<IAP_EditorHelper>& type) {
    type.Field("costIAP", &IAP_EditorHelper::costIAP)
        .Field("product", &IAP_EditorHelper::product)
        .Field("_button", &IAP_EditorHelper::_button)
        .Field("OnSuccess", &IAP_EditorHelper::OnSuccess)
        .Field("OnFail", &IAP_EditorHelper::OnFail)
        .Method("OnTapButton", &IAP_EditorHelper::OnTapButton);
}

void IAP_EditorHelper::OnCreated() {
    // A button wired to the field is kept; otherwise the one on the same object is used. With
    // neither, OnTapButton can still be called by its registered name.
    if (!_button) {
        _button = Owner().Get<Button>();
    }
    if (_button) {
        _button->onClick.Add(this, &IAP_EditorHelper::OnTapButton);
    }
}

void IAP_EditorHelper::OnActivated() {
    SetPrice();
    OrvikStoreManager::onOrvikStoreReady().AddOnce(this, &IAP_EditorHelper::OnOrvikStoreManagerReady);
}

void IAP_EditorHelper::OnDeactivated() {
    // Pairs with the subscription made in OnActivated, so the ready event does not reach a
    // deactivated button.
    OrvikStoreManager::onOrvikStoreReady().RemoveAllOf(this);
}

std::string IAP_EditorHelper::Price() const {
    const Ref<ToolIAPManager> iap = Orvik::IAP();
    // With no manager the label shows the same "--" that OrvikStoreManager gives for an unknown
    // price.
    return iap ? iap->GetProductPrice(product) : "--";
}

void IAP_EditorHelper::SetPrice() {
    if (costIAP) {
        costIAP->SetText(Price());
    }
}

void IAP_EditorHelper::OnOrvikStoreManagerReady() {
    if (costIAP) {
        costIAP->SetText(Price());
    }
}

void IAP_EditorHelper::OnTapButton() {
    if (const Ref<ToolIAPManager> iap = Orvik::IAP()) {
        // Both callbacks lead back to this component, which raises its own events with the
        // product; without a manager the tap raises neither.
        iap->PurchaseProduct(product, {this, &IAP_EditorHelper::OnPurchaseSuccess},
                             {this, &IAP_EditorHelper::OnPurchaseError});
    }
}

void IAPCustomTag_EditorHelper::Describe(Type<IAPCustomTag_EditorHelper>& type) {
    type.Base<IAP_EditorHelper>().Field("localizationKey", &IAPCustomTag_EditorHelper::localizationKey,
                                        Localization::textKey);
}

// OnActivated reaches this through the virtual call. With the text "Buy for {0}" and the price
// "4.99 USD", the label reads "Buy for 4.99 USD".
void IAPCustomTag_EditorHelper::SetPrice() {
    if (costIAP) {
        costIAP->SetText(Localization::GetFormat(localizationKey, Price()));
    }
}

} // namespace Zandoro
