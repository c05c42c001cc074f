#pragma once

#include "engine/scene/Component.h"
#include "platform/Purchases.h"

namespace Engine {
class Label;
}

namespace Platform {

/// The local store's question before a purchase: the product, its price, and that no money is charged. It covers the
/// game, and keeps the keys from it, until it is answered.
class PurchaseSheet final : public Engine::Component {
public:
    static constexpr std::string_view path = "Services/PurchaseSheet";

    static void Describe(Engine::Type<PurchaseSheet>& type);

    /// `decided` is told whether the player confirmed.
    static Engine::Ref<PurchaseSheet> Show(const Purchases::Listing& listing, Engine::Callback<bool> decided);

    void Confirm() { Decide(true); }
    void Cancel() { Decide(false); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void Decide(bool confirmed);

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> price;
    Engine::Callback<bool> onDecided;
};

} // namespace Platform
