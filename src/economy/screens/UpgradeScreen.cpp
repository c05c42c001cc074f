/*
 * Builds the list of upgrade rows by copying one template row for each selected item of the
 * content, at each activation. LoadItems clears the old rows first, then hands each copy its
 * tables and only afterwards runs InitManager, which reads from them.
 */
#include "economy/screens/UpgradeScreen.h"

#include "economy/decoration/ItemContent.h"
#include "economy/screens/UpgradeItemManager.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/Rating_Info.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void UpgradeScreen::Describe(Type<UpgradeScreen>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("ratingInfo", &UpgradeScreen::ratingInfo)
        .Field("content", &UpgradeScreen::content)
        .Field("mainManager", &UpgradeScreen::mainManager)
        .Field("itemsContainer", &UpgradeScreen::itemsContainer)
        .Field("particles", &UpgradeScreen::particles)
        .State("managers", &UpgradeScreen::managers);
}

void UpgradeScreen::OnActivated() {
    ModalWithClosePopup::OnActivated();
    // The template is only there to be copied and must not show as a row, so each copy has to be
    // switched on.
    mainManager->Owner().SetActive(false);
    LoadItems();
}

void UpgradeScreen::LoadItems() {
    ClearItems();
    const ItemData& data = *content->itemData;
    for (const int offered : content->selectedItems) {
        const Ref<Object> copy = Instantiate(Ref<Object>(&mainManager->Owner()), itemsContainer);
        copy->SetActive(true);
        const Ref<UpgradeItemManager> row = copy->Get<UpgradeItemManager>();
        SetTables(*row);
        managers.push_back(row);
        row->InitManager(data.items.at(offered), data.store, ratingInfo, particles);
    }
    // InitManager destroys the row of an item that is not owned, so references that have become
    // empty are dropped here.
    std::erase_if(managers, [](const Ref<UpgradeItemManager>& row) { return !row; });
}

void UpgradeScreen::ClearItems() {
    for (const Ref<UpgradeItemManager>& row : managers) {
        if (row) {
            row->Destroy();
        }
    }
    managers.clear();
}

void UpgradeScreen::Close() {
    ZDGameManager::MainHud()->EnableInteraction(true);
    ModalWithClosePopup::Close();
}

} // namespace Zandoro
