#pragma once

#include "shell/popups/ModalWithClosePopup.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

enum class EmployeesType;
class DecorationItemManager;
class PopupEmployeeStore;
class SkinData;
struct SkinJsonClass;

/// "Menu_EmployeeFull": the staff who are hired, each in the outfit it wears, and beside them the outfit store of the
/// one tapped. A slot of somebody not yet hired says which station brings them, or that they are on their way.
class PopupEmployeeManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupEmployeeManager>& type);

    void LoadItems();
    void OnClickItem(int row);
    void OnOpenAnimationEnds() override;
    void Close() override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Dresses the portraits again once somebody changes outfit.
    void OnSkinChanged(EmployeesType kind);
    void ShowPortrait(int row) const;
    /// Which station brings the employee, or that it is on its way.
    const std::string& UnlockHint(const SkinJsonClass& employee) const;

    Engine::Ref<SkinData> data;
    Engine::List<Engine::Ref<DecorationItemManager>> itemManagers;
    Engine::Ref<PopupEmployeeStore> employeeStore;
    /// Under each slot's lock, in the order of the slots.
    Engine::List<Engine::Ref<Engine::Label>> unlockHints;
    /// Beside each hint, its sign.
    Engine::List<Engine::Ref<Engine::Image>> unlockSigns;
    /// Said under the lock of one whose station is mended, until it is hired.
    std::string comingKey;
    int startIndex = 0;
};

} // namespace Zandoro
