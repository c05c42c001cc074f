#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

class ItemContent;
class Rating_Info;
class UpgradeItemManager;

/// What the ingredient and the recipe screens share: a list of upgrade rows, built afresh at every opening from the
/// options of an item content.
class UpgradeScreen : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<UpgradeScreen>& type);

    void LoadItems();
    void ClearItems();
    void Close() override;

    const Engine::List<Engine::Ref<UpgradeItemManager>>& Managers() const { return managers; }

protected:
    void OnActivated() override;
    /// Hands the row the screen's tables.
    virtual void SetTables(UpgradeItemManager& row) const = 0;

private:
    Engine::Ref<Rating_Info> ratingInfo;
    Engine::Ref<ItemContent> content;
    Engine::Ref<UpgradeItemManager> mainManager;
    Engine::Ref<Engine::Object> itemsContainer;
    Engine::Ref<Engine::Object> particles;
    Engine::List<Engine::Ref<UpgradeItemManager>> managers;
};

} // namespace Zandoro
