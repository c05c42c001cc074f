#pragma once

#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

class DecorationItemManager;
class PopupEmployeeStore;
class SkinData;

/// "Menu_EmployeeFull": the staff who are hired, and beside them the outfit store of the one tapped.
class PopupEmployeeManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupEmployeeManager>& type);

    void LoadItems();
    void OnClickItem(int row);
    void OnOpenAnimationEnds() override;
    void Close() override;

private:
    void OnActivated() override;

    Engine::Ref<SkinData> data;
    Engine::List<Engine::Ref<DecorationItemManager>> itemManagers;
    Engine::Ref<PopupEmployeeStore> employeeStore;
    int startIndex = 0;
};

} // namespace Zandoro
