#pragma once

#include "economy/decoration/FurnitureType.h"
#include "framework/save/PersistentVariable.h"
#include "narrative/NInteractionController.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zandoro {

class ItemContent;
struct ProductData;

/// The saved state of one slot.
struct DecorationJsonClass {
    static void Describe(Engine::Type<DecorationJsonClass>& type);

    std::string name;
    int scene = 0;
    int index = 0;
    /// The inventory id of the option shown; -1 for none.
    int currentSprite = -1;
    Engine::List<int> purchasedSprites;
};

/// A place in the restaurant that can be furnished. It remembers what was bought for it, and shows one of those.
class RestaurantDecorationController final : public Kestrune::NarrativeEngine::NInteractionController {
public:
    static void Describe(Engine::Type<RestaurantDecorationController>& type);

    const DecorationJsonClass& ItemJson() const { return itemJson; }
    FurnitureType Type() const { return furnitureType; }
    /// The option whose picture it shows; null while it is empty.
    const ProductData* ShownOption() const;

    /// Saves its first state; true when it had one already.
    bool CreateDataInSaveManager();
    void SetSprite();

private:
    void OnCreated() override;

    DecorationJsonClass FirstState() const;
    const ProductData& OptionFor(int inventoryId) const;

    PersistentVariable<std::string> activityVariable;
    int sceneNumber = 0;
    int index = 0;
    Engine::Ref<ItemContent> itemContent;
    Engine::Ref<Engine::Object> main;
    Engine::Ref<Engine::Object> pointer;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    FurnitureType furnitureType = FurnitureType::None;
    DecorationJsonClass itemJson;
};

} // namespace Zandoro
