#include "economy/screens/PopupEmployeeManager.h"

#include "economy/screens/DecorationItemManager.h"
#include "economy/screens/PopupEmployeeStore.h"
#include "economy/screens/SkinData.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// The product that stands for the employee, and says whether it is hired.
constexpr std::string_view employeeKey = "main";

bool IsHired(const NStoreObject& store, EmployeesType kind) {
    const std::string kindName(EnumName(kind));
    for (const Ref<ProductObject>& product : store.GetAllProducts()) {
        const std::string name = product->name();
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
        .Method("OnClickItem", &PopupEmployeeManager::OnClickItem);
}

void PopupEmployeeManager::OnActivated() {
    ModalWithClosePopup::OnActivated();
    LoadItems();
}

void PopupEmployeeManager::LoadItems() {
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        row->enabled = false;
        row->icon->Owner().SetActive(false);
        row->ShowLock(true);
    }
    const int kinds = static_cast<int>(data->skinData.size());
    for (int i = 0; i < static_cast<int>(itemManagers.size()) && startIndex + i < kinds; ++i) {
        const SkinJsonClass& employee = data->skinData[startIndex + i];
        if (IsHired(*data->store, employee.employeesType)) {
            const Ref<DecorationItemManager>& row = itemManagers[i];
            row->enabled = true;
            row->icon->Owner().SetActive(true);
            row->icon->SetSprite(employee.characterIcon);
            row->spriteIndex = startIndex + i;
            row->ShowLock(false);
        }
    }
}

void PopupEmployeeManager::OnOpenAnimationEnds() {
    ModalWithClosePopup::OnOpenAnimationEnds();
    if (!itemManagers.empty()) {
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
