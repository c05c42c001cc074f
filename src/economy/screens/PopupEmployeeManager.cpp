/*
 * Fills a fixed row of slots with the catalogue's employees from startIndex on: a hired one gets
 * its portrait, any other a lock with a hint. LoadItems runs at each activation and stores the
 * employee's catalogue index in the slot's spriteIndex, which ShowPortrait and OnClickItem later
 * use to find the entry. Only slots of hired staff receive that index, so enabled has to be
 * checked before it is read. A tap hands the index to the outfit store beside the slots, and the
 * first slot is tapped by code once the opening animation ends. While the screen is active, an
 * outfit change redraws the portraits of that kind.
 */
#include "economy/screens/PopupEmployeeManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/TradingManagerUI.h"
#include "economy/screens/DecorationItemManager.h"
#include "economy/screens/PopupEmployeeStore.h"
#include "economy/screens/SkinData.h"
#include "economy/trading/NStoreObject.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/staff/EmployeeData.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// The product that stands for the employee, and says whether it is hired.
constexpr std::string_view employeeKey = "main";

// An employee is hired when the save holds at least one unit of a product whose name contains the
// kind's enum name and whose description key is "main" in upper or lower case.
bool IsHired(const NStoreObject& store, EmployeesType kind) {
    const std::string kindName(EnumName(kind));
    for (const Ref<ProductObject>& product : store.GetAllProducts()) {
        const std::string name = product->name();
        // Until the tutorial is finished only products with "Taster" in their name count, so
        // everybody else shows as locked whatever the save holds.
        const bool counts = ZDTutorialManager::isTutorialFinished() || name.find("Taster") != std::string::npos;
        if (counts && name.find(kindName) != std::string::npos &&
            Text::ToLower(product->descriptionKey) == employeeKey &&
            product->GetInventoryItem()->GetUnitsFromSaveManager() > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void PopupEmployeeManager::Describe(Type<PopupEmployeeManager>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("data", &PopupEmployeeManager::data)
        .Field("itemManagers", &PopupEmployeeManager::itemManagers)
        .Field("employeeStore", &PopupEmployeeManager::employeeStore)
        .Field("startIndex", &PopupEmployeeManager::startIndex)
        .Field("unlockHints", &PopupEmployeeManager::unlockHints)
        .Field("unlockSigns", &PopupEmployeeManager::unlockSigns)
        .Field("comingKey", &PopupEmployeeManager::comingKey)
        .Method("OnClickItem", &PopupEmployeeManager::OnClickItem);
}

void PopupEmployeeManager::OnActivated() {
    ModalWithClosePopup::OnActivated();
    // Removed before it is added, so that a second activation without a deactivation between does
    // not subscribe the handler twice.
    TradingManagerUI::SkinCharacter().Remove(this, &PopupEmployeeManager::OnSkinChanged);
    TradingManagerUI::SkinCharacter().Add(this, &PopupEmployeeManager::OnSkinChanged);
    LoadItems();
}

void PopupEmployeeManager::OnDeactivated() {
    TradingManagerUI::SkinCharacter().Remove(this, &PopupEmployeeManager::OnSkinChanged);
    ModalWithClosePopup::OnDeactivated();
}

void PopupEmployeeManager::OnSkinChanged(EmployeesType kind) {
    for (int row = 0; row < itemManagers.Count(); ++row) {
        // The order of the two tests matters: a slot that is not enabled may hold an index left
        // from earlier, or none that fits the catalogue.
        if (itemManagers[row]->enabled && data->skinData.at(itemManagers[row]->spriteIndex).employeesType == kind) {
            ShowPortrait(row);
        }
    }
}

const std::string& PopupEmployeeManager::UnlockHint(const SkinJsonClass& employee) const {
    // Once the station is mended the newcomer is on the way, and only waits to be greeted.
    const bool queued = ZDGameManager::Unlocks()->charactersToUnlock()->IsQueued(employee.employeesType);
    // With no comingKey set, a queued employee keeps the hint about its station.
    return queued && !comingKey.empty() ? comingKey : employee.unlockKey;
}

void PopupEmployeeManager::ShowPortrait(int row) const {
    const DecorationItemManager& item = *itemManagers[row];
    const SkinJsonClass& employee = data->skinData.at(item.spriteIndex);
    // The record is read afresh at each call, so the portrait follows what was last written for
    // the scene loaded last.
    const EmployeeData record = EmployeeData::Read(NSceneManager::LastLoadedSceneId(), employee.employeesType);
    item.icon->SetSprite(employee.PortraitIn(record, *data->store));
}

void PopupEmployeeManager::LoadItems() {
    // Every slot is locked first and the loop below only opens those of hired staff, so slots past
    // the end of the catalogue need no handling of their own.
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        row->enabled = false;
        row->icon->Owner().SetActive(false);
        row->ShowLock(true);
    }
    const int kinds = static_cast<int>(data->skinData.size());
    for (int i = 0; i < static_cast<int>(itemManagers.size()); ++i) {
        // With startIndex 2 and 5 employees, slots 0 to 2 show entries 2 to 4, and slot 3 gets no
        // employee because 2 + 3 is not below 5.
        const bool listed = startIndex + i < kinds;
        const SkinJsonClass* employee = listed ? &data->skinData[startIndex + i] : nullptr;
        const bool hired = employee && IsHired(*data->store, employee->employeesType);
        if (i < unlockHints.Count()) {
            // An employee without an unlockKey gets no hint at all, even when queued, because this
            // test comes before UnlockHint can choose comingKey.
            const bool hint = employee && !hired && !employee->unlockKey.empty();
            unlockHints[i]->Owner().SetActive(hint);
            unlockHints[i]->SetText(hint ? Localization::Get(UnlockHint(*employee)) : std::string());
        }
        if (i < unlockSigns.Count()) {
            unlockSigns[i]->SetSprite(employee ? employee->unlockIcon : nullptr);
        }
        if (hired) {
            const Ref<DecorationItemManager>& row = itemManagers[i];
            row->enabled = true;
            row->icon->Owner().SetActive(true);
            // Must be set before ShowPortrait, which finds the employee through it.
            row->spriteIndex = startIndex + i;
            ShowPortrait(i);
            row->ShowLock(false);
        }
    }
}

void PopupEmployeeManager::OnOpenAnimationEnds() {
    ModalWithClosePopup::OnOpenAnimationEnds();
    if (!itemManagers.empty()) {
        // Takes the same path as a tap, so the outfits beside the slots are filled from the start;
        // if the first slot is locked, the call only logs and the store stays as it was.
        OnClickItem(0);
    }
}

void PopupEmployeeManager::OnClickItem(int row) {
    const Ref<DecorationItemManager>& item = itemManagers.at(row);
    Log::Info("{} - OnClickItem, itemManager: {}", Owner().Name(), item->Owner().Name());
    if (!item->enabled) {
        Log::Info("{} - This item is not enabled, it will not show its popup", Owner().Name());
        return;
    }
    if (!ZDTutorialManager::isTutorialFinished()) {
        ZDTutorialManager::CallHideHandEvent();
    }
    for (const Ref<DecorationItemManager>& other : itemManagers) {
        other->ShowSelected(other == item);
    }
    // SetData comes first, because LoadItems reads the employee and its kind from what it stores.
    employeeStore->SetData(data, item->spriteIndex);
    employeeStore->LoadItems();
}

void PopupEmployeeManager::Close() {
    // The tutorial's story has the player close the screen once the taster is dressed.
    ZDTutorialManager::CallHideHandEvent();
    ZDGameManager::MainHud()->EnableInteraction(true);
    ModalWithClosePopup::Close();
}

} // namespace Zandoro
