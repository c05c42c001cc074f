#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Kestrune::Inventory {

class NStoreControllerBase;
class NStoreItemBase;

/// Shows one slot of a restocking store.
class NItemStoreControllerBase : public Engine::Component {
public:
    virtual void Setup(std::shared_ptr<NStoreItemBase> slot, const Engine::Ref<NStoreControllerBase>& store);
    const std::shared_ptr<NStoreItemBase>& Model() const { return model; }

protected:
    std::shared_ptr<NStoreItemBase> model;
    Engine::Ref<NStoreControllerBase> controller;
};

/// A slot as a picture with a price on its button, and "Sold" once it is bought.
class NItemStoreController final : public NItemStoreControllerBase {
public:
    static void Describe(Engine::Type<NItemStoreController>& type);

    void Setup(std::shared_ptr<NStoreItemBase> slot, const Engine::Ref<NStoreControllerBase>& store) override;
    void OnBuy();

private:
    bool IsSold() const;
    void Show();

    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Label> price;
    Engine::Ref<Engine::Button> buyButton;
};

} // namespace Kestrune::Inventory
