#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "services/store/IAPProduct.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

/// The buy button of one product: it shows the store's price and starts the purchase.
class IAP_EditorHelper : public Engine::Component {
public:
    using OnPurchaseProccessCompleted = Engine::WiredEvent<IAP_Product>;

    static void Describe(Engine::Type<IAP_EditorHelper>& type);

    IAP_Product Product() const { return product; }

    void OnTapButton();
    void OnPurchaseSuccess(IAP_Product bought) { OnSuccess.Raise(bought); }
    void OnPurchaseError(IAP_Product failed) { OnFail.Raise(failed); }
    void AddOnSuccess(auto* owner, auto call) { OnSuccess.Add(owner, std::move(call)); }
    void AddOnError(auto* owner, auto call) { OnFail.Add(owner, std::move(call)); }

    OnPurchaseProccessCompleted OnSuccess;
    OnPurchaseProccessCompleted OnFail;

protected:
    virtual void SetPrice();
    virtual void OnOrvikStoreManagerReady();
    std::string Price() const;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Engine::Ref<Engine::Label> costIAP;
    IAP_Product product = IAP_Product::none;
    Engine::Ref<Engine::Button> _button;
};

/// A buy button whose label is a localized text with the price in place of {0}.
class IAPCustomTag_EditorHelper final : public IAP_EditorHelper {
public:
    static void Describe(Engine::Type<IAPCustomTag_EditorHelper>& type);

protected:
    void SetPrice() override;

private:
    std::string localizationKey;
};

} // namespace Zandoro
