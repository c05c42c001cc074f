#include "economy/decoration/RestaurantDecorationController.h"

#include "economy/decoration/ItemContent.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

/// The one table that a new restaurant has.
constexpr int firstTableIndex = 10;

} // namespace

void DecorationJsonClass::Describe(Type<DecorationJsonClass>& type) {
    type.Field("name", &DecorationJsonClass::name)
        .Field("scene", &DecorationJsonClass::scene)
        .Field("index", &DecorationJsonClass::index)
        .Field("currentSprite", &DecorationJsonClass::currentSprite)
        .Field("purchasedSprites", &DecorationJsonClass::purchasedSprites);
}

void RestaurantDecorationController::Describe(Engine::Type<RestaurantDecorationController>& type) {
    using Slot = RestaurantDecorationController;
    type.Base<NInteractionController>()
        .Field("activityVariable", &Slot::activityVariable)
        .Field("sceneNumber", &Slot::sceneNumber)
        .Field("index", &Slot::index)
        .Field("itemContent", &Slot::itemContent)
        .Field("main", &Slot::main)
        .Field("pointer", &Slot::pointer)
        .Field("spriteRenderer", &Slot::spriteRenderer)
        .State("itemJson", &Slot::itemJson);
}

void RestaurantDecorationController::OnCreated() {
    NInteractionController::OnCreated();
    furnitureType = itemContent->itemData->furnitureType;
    CreateDataInSaveManager();
    SetSprite();
    pointer->SetActive(false);
    SetInteractionState(false);
}

DecorationJsonClass RestaurantDecorationController::FirstState() const {
    DecorationJsonClass state;
    state.name = fmt::format("R{}_{}_{}", sceneNumber, EnumName(furnitureType), index);
    state.scene = sceneNumber;
    state.index = index;
    const bool startsEmpty = furnitureType == FurnitureType::FloorDecoration ||
                             furnitureType == FurnitureType::WallDecoration ||
                             (furnitureType == FurnitureType::Table && index != firstTableIndex);
    if (!startsEmpty) {
        state.currentSprite = 0;
        state.purchasedSprites = {0};
    }
    return state;
}

bool RestaurantDecorationController::CreateDataInSaveManager() {
    const bool existed = !activityVariable.Value().empty();
    if (!existed) {
        activityVariable.SetValue(Json::ToJson(FirstState()));
    }
    return existed;
}

void RestaurantDecorationController::SetSprite() {
    itemJson = Json::FromJson<DecorationJsonClass>(activityVariable.Value()).value_or(FirstState());
    spriteRenderer->SetSprite(itemJson.currentSprite < 0 ? nullptr : OptionFor(itemJson.currentSprite).sprite);
}

const ProductData& RestaurantDecorationController::OptionFor(int inventoryId) const {
    const ItemData& data = *itemContent->itemData;
    const ProductData* found = &data.items.front();
    if (const Ref<ProductObject> product = data.store->GetProductByInventoryID(data.inventoryType, inventoryId)) {
        const std::string count = product->GetInventoryItem()->SaveManagerId().ToString();
        for (const int offered : itemContent->selectedItems) {
            if (data.items[offered].itemInventoryVariable == count) {
                found = &data.items[offered];
            }
        }
    }
    return *found;
}

const ProductData* RestaurantDecorationController::ShownOption() const {
    const List<ProductData>& options = itemContent->itemData->items;
    const auto found = std::ranges::find(options, spriteRenderer->Sprite(), &ProductData::sprite);
    return found == options.end() ? nullptr : &*found;
}

} // namespace Zandoro
