/*
 * Looks after one decoration slot in the restaurant: its saved record, the picture it shows and
 * the taps on it. The record is JSON in activityVariable, and itemJson is the working copy.
 * Changes go into itemJson, then through SaveRecord, and SetSprite reads the record back to draw
 * it, so saving has to come before drawing. Events from the trading screen switch decoration mode,
 * in which the slot shows its pointer and a click opens the furniture chooser. Popups hide that
 * pointer while they are open.
 */
#include "economy/decoration/RestaurantDecorationController.h"

#include "devtools/ZDCheats.h"
#include "economy/TradingManagerUI.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/PopupFurnitureManager.h"
#include "economy/trading/NStoreObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/tables/QuelpParticles.h"
#include "restaurant/tables/TableAvailability.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

/// The one table that a new restaurant has.
constexpr int firstTableIndex = 10;

// Read by SetSprite only: it changes what is drawn, while the slot's record stays as it is.
const Kestrune::ZovodUzevodivo::VariableAddress showAllFurniture("Activities", "ShowAllFurniture");

// Decides whether FirstState gives the slot look 0 or nothing. Table 10 starts with a look, table
// 11 without; a QuelpBelt starts with one, though it is hidden outside its category.
bool StartsEmpty(FurnitureType furniture, int index) {
    return furniture == FurnitureType::FloorDecoration || furniture == FurnitureType::WallDecoration ||
           (furniture == FurnitureType::Table && index != firstTableIndex);
}

} // namespace

// ToogleActivities uses this for the state that a slot falls back to at every broadcast. Wall and
// Floor are not in the list, so they stay visible, unlike WallDecoration and FloorDecoration.
bool HiddenOutsideItsCategory(FurnitureType furniture) {
    return furniture == FurnitureType::FloorDecoration || furniture == FurnitureType::WallDecoration ||
           furniture == FurnitureType::Table || furniture == FurnitureType::QuelpBelt;
}

void DecorationJsonClass::Describe(Type<DecorationJsonClass>& type) {
    type.Field("name", &DecorationJsonClass::name)
        .Field("scene", &DecorationJsonClass::scene)
        .Field("index", &DecorationJsonClass::index)
        .Field("currentSprite", &DecorationJsonClass::currentSprite)
        .Field("purchasedSprites", &DecorationJsonClass::purchasedSprites);
}

// Keeps each id in the list once, so marking an owned look again changes nothing.
void DecorationJsonClass::MarkPurchased(int inventoryId) {
    if (std::ranges::find(purchasedSprites, inventoryId) == purchasedSprites.end()) {
        purchasedSprites.push_back(inventoryId);
    }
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
        .Field("tutorialStep", &Slot::tutorialStep)
        .Field("repairDisplayAnim", &Slot::repairDisplayAnim)
        .State("isCustomizationOn", &Slot::isCustomizationOn)
        .State("itemJson", &Slot::itemJson)
        .State("isTouched", &Slot::isTouched)
        .Method("SetSprite", &Slot::SetSprite)
        .Method("EnableDecorationButton", &Slot::EnableDecorationButton);
}

// The kind has to be read first, because the first record depends on it, and the record has to
// exist before SetSprite draws from it. The slot starts outside decoration mode, with its pointer
// hidden and no interaction.
void RestaurantDecorationController::OnCreated() {
    NInteractionController::OnCreated();
    furnitureType = itemContent->itemData->furnitureType;
    CreateDataInSaveManager();
    SetSprite();
    pointer->SetActive(false);
    SetInteractionState(false);
}

void RestaurantDecorationController::OnStarted() {
    tapAnimator = pointer->Get<Animator>();
}

void RestaurantDecorationController::OnActivated() {
    TradingManagerUI::ToggleActivities().AddOnce(this, &RestaurantDecorationController::ToogleActivities);
    ZDCheats::SkinFurniture().AddOnce(this, &RestaurantDecorationController::SkinFirstProduct);
    PopupNavigationController::OnAnyPopupOpened().AddOnce(this, &RestaurantDecorationController::HidePointerUnderPopup);
    PopupNavigationController::OnAllPopupsClosed().AddOnce(this,
                                                           &RestaurantDecorationController::ShowPointerAfterPopups);
}

// Mirrors OnActivated pair by pair; a handler added there needs its removal here, or the event
// would still call a slot that is switched off.
void RestaurantDecorationController::OnDeactivated() {
    TradingManagerUI::ToggleActivities().Remove(this, &RestaurantDecorationController::ToogleActivities);
    ZDCheats::SkinFurniture().Remove(this, &RestaurantDecorationController::SkinFirstProduct);
    PopupNavigationController::OnAnyPopupOpened().Remove(this, &RestaurantDecorationController::HidePointerUnderPopup);
    PopupNavigationController::OnAllPopupsClosed().Remove(this,
                                                          &RestaurantDecorationController::ShowPointerAfterPopups);
}

void RestaurantDecorationController::HidePointerUnderPopup() {
    // Only a pointer that was showing is remembered. A second popup opened over the first finds it
    // hidden already and leaves the note in place.
    if (pointer->IsActive()) {
        pointer->SetActive(false);
        pointerUnderPopup = true;
    }
}

void RestaurantDecorationController::ShowPointerAfterPopups() {
    // The exchange clears the note even when the pointer stays hidden. Decoration mode may have
    // ended while the popup was open, and then the pointer must not return.
    if (std::exchange(pointerUnderPopup, false) && isCustomizationOn) {
        pointer->SetActive(true);
    }
}

DecorationJsonClass RestaurantDecorationController::FirstState() const {
    DecorationJsonClass state;
    // Scene, kind and index together tell the slots apart, as in R1_Table_10.
    state.name = fmt::format("R{}_{}_{}", sceneNumber, EnumName(furnitureType), index);
    state.scene = sceneNumber;
    state.index = index;
    if (!StartsEmpty(furnitureType, index)) {
        // The number is an inventory id, not a place in the options; id 0 is the default look,
        // which such a slot shows and owns from the start.
        state.currentSprite = 0;
        state.purchasedSprites = {0};
    }
    return state;
}

DecorationJsonClass RestaurantDecorationController::ReadRecord() const {
    // A record that does not parse reads as the slot's first state.
    return Json::FromJson<DecorationJsonClass>(activityVariable.Value()).value_or(FirstState());
}

// Writes the first state only where nothing is saved yet, and returns whether a record was there
// before.
bool RestaurantDecorationController::CreateDataInSaveManager() {
    const bool existed = !activityVariable.Value().empty();
    if (!existed) {
        activityVariable.SetValue(Json::ToJson(FirstState()));
    }
    return existed;
}

// Replaces itemJson with the saved record, so a change not yet passed to SaveRecord is lost here.
void RestaurantDecorationController::SetSprite() {
    itemJson = ReadRecord();
    if (SaveManager::GetPersistentVariable<bool>(showAllFurniture, false)) {
        // Every slot furnished, for a look at the whole room.
        spriteRenderer->SetSprite(itemContent->itemData->items.front().sprite);
        return;
    }
    // A negative id means an empty slot, which shows no picture.
    spriteRenderer->SetSprite(itemJson.currentSprite < 0 ? nullptr : OptionFor(itemJson.currentSprite).sprite);
}

// Goes from the inventory id to the store's product, then to the option whose GUID equals the id
// under which that product's count is saved. Only options offered by this slot are compared. If no
// product or option matches, the first item of the data stands in, so the result is always a
// reference into the data's list.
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

// Works backwards from the picture on screen instead of the record, so it also follows the look
// forced by showAllFurniture. It returns null when the picture belongs to no option.
const ProductData* RestaurantDecorationController::ShownOption() const {
    const List<ProductData>& options = itemContent->itemData->items;
    const auto found = std::ranges::find(options, spriteRenderer->Sprite(), &ProductData::sprite);
    return found == options.end() ? nullptr : &*found;
}

void RestaurantDecorationController::SetCustomization(bool on) {
    isCustomizationOn = on;
    SetInteractionState(on);
}

// Each broadcast first puts every slot back to its resting look and hides its pointer; only then
// do the slots addressed, by their kind or by All, go on to the switch. A broadcast for Table thus
// also hides the pointers of the walls.
void RestaurantDecorationController::ToogleActivities(FurnitureType furniture, ToggleableObject toggled) {
    main->SetActive(!HiddenOutsideItsCategory(furnitureType));
    pointer->SetActive(false);
    if (furniture != FurnitureType::All && furniture != furnitureType) {
        return;
    }
    switch (toggled) {
    case ToggleableObject::Main:
        main->SetActive(true);
        SetCustomization(false);
        break;
    case ToggleableObject::Pointer:
        pointer->SetActive(true);
        SetCustomization(true);
        break;
    case ToggleableObject::All:
        main->SetActive(true);
        pointer->SetActive(true);
        SetCustomization(true);
        break;
    // Leaves an addressed slot with just the reset above.
    case ToggleableObject::None:
        break;
    }
}

bool RestaurantDecorationController::GetTutorialConditions() const {
    // During the tutorial only slots with a tutorialStep above 0 answer a click.
    return ZDTutorialManager::isTutorialFinished() || tutorialStep > 0;
}

void RestaurantDecorationController::OnPointerClick(const PointerEvent&) {
    // The animator is fetched in OnStarted and belongs to the pointer, which is often switched
    // off, so both are checked before it plays.
    if (tapAnimator && tapAnimator->Owner().IsActiveInHierarchy()) {
        tapAnimator->Play("Pointer_Tap");
    }
    if (GetTutorialConditions() && isCustomizationOn) {
        ZDTutorialManager::CallHideHandEvent();
        OpenChooser();
    }
}

void RestaurantDecorationController::OnPointerDown(const PointerEvent&) {
    // The flag pairs each press with one release: a second down, or an up without a down, is
    // ignored.
    if (isTouched) {
        return;
    }
    Log::Info("{} - Pointer Down", Owner().Name());
    isTouched = true;
    SetPressed(true);
}

void RestaurantDecorationController::OnPointerUp(const PointerEvent&) {
    if (!isTouched) {
        return;
    }
    Log::Info("{} - Pointer Up", Owner().Name());
    isTouched = false;
    SetPressed(false);
}

void RestaurantDecorationController::SetPressed(bool pressed) const {
    // Either animator may be missing or inactive; the other one still gets the new state.
    for (const Ref<Animator>& animator : {tapAnimator, repairDisplayAnim}) {
        if (animator && animator->Owner().IsActiveInHierarchy()) {
            animator->SetBool("Pressed", pressed);
        }
    }
}

void RestaurantDecorationController::OpenChooser() {
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    const Ref<PopupFurnitureManager> chooser = popups->GetPopup<PopupFurnitureManager>("Menu_Furniture");
    chooser->SetonClose(popups->PopCallback());
    // The rows are built before the chooser is pushed, so that it appears with this slot's options
    // and not those of the last one.
    chooser->InitPopup(itemContent, Ref<RestaurantDecorationController>(this));
    popups->PushNavigationItem(chooser);
}

// A repaired table gets look 0 as both shown and owned, and looks already bought stay in its
// record. A QuelpBelt keeps its record and is only taken into service; other kinds are left alone.
void RestaurantDecorationController::SetDecorationInSceneAfterRepair() {
    if (furnitureType == FurnitureType::Table) {
        itemJson = ReadRecord();
        // Used for name, scene and index only. For tables other than 10 the first state owns no
        // look, so the look is set separately below.
        const DecorationJsonClass first = FirstState();
        itemJson.name = first.name;
        itemJson.scene = first.scene;
        itemJson.index = first.index;
        itemJson.currentSprite = 0;
        itemJson.MarkPurchased(0);
        SaveRecord(itemJson);
        SetSprite();
        ZDGameManager::Particles()->ShowParticles(QuelpParticles::ParticleType::FinishRepair, Ref<Object>(&Owner()));
    }
    if (furnitureType == FurnitureType::Table || furnitureType == FurnitureType::QuelpBelt) {
        TakeIntoService();
    }
}

void RestaurantDecorationController::SkinFirstProduct() {
    Log::Info("{} - SkinFirstProduct, usinng cheat", Owner().Name());
    itemJson = ReadRecord();
    // Acts on slots that own nothing, so the cheat never replaces a look that the player has.
    if (!itemJson.purchasedSprites.empty() || itemContent->selectedItems.empty()) {
        return;
    }
    Log::Info("{} - Skinning", Owner().Name());
    const ItemData& data = *itemContent->itemData;
    const ProductData& first = data.items[itemContent->selectedItems.front()];
    const Ref<ProductObject> product = data.store->GetProductByGUID(Guid(first.itemInventoryVariable));
    if (!product) {
        Log::Error("{} - its first option is sold by no product", Owner().Name());
        return;
    }
    // Marked as owned and shown under the same id, then saved before SetSprite reads the record
    // again.
    itemJson.MarkPurchased(product->inventoryId);
    itemJson.currentSprite = product->inventoryId;
    SaveRecord(itemJson);
    SetSprite();
    // A table put into an empty slot seats its customers at once, as a bought one does.
    TakeIntoService();
}

void RestaurantDecorationController::TakeIntoService() const {
    // Searches inactive children too, so a table that is switched off at the moment is still
    // found. Slots without one do nothing.
    if (const Ref<TableAvailability> table = Owner().FindInChildren<TableAvailability>(Include::Inactive)) {
        table->SetAfterRepair();
    }
}

// Updates the working copy and the saved text together. Callers here pass itemJson itself, for
// which the assignment changes nothing.
void RestaurantDecorationController::SaveRecord(const DecorationJsonClass& record) {
    itemJson = record;
    activityVariable.SetValue(Json::ToJson(itemJson));
}

std::string RestaurantDecorationController::VariableName() const {
    const VariableBase* variable = activityVariable.Body();
    // Empty when the slot has no variable behind it.
    return variable ? variable->NameVariable() : std::string();
}

// Lets the HUD's decoration button play its animation if a look offered here costs less than the
// player's balance in that look's currency. Options that the store does not sell are passed over.
void RestaurantDecorationController::EnableDecorationButton() const {
    const ItemData& data = *itemContent->itemData;
    for (const int offered : itemContent->selectedItems) {
        const Ref<ProductObject> product =
            data.store->GetProductByGUID(Guid(data.items[offered].itemInventoryVariable));
        // A look priced in cash is within the means of the cash balance, not of the coins.
        if (product && product->costAmmount < product->CurrencyValue()) {
            ZDGameManager::MainHud()->Decoration()->RunAnimation(true);
        }
    }
}

} // namespace Zandoro
