#pragma once

#include "engine/scene/Component.h"
#include "restaurant/staff/EmployeesType.h"

namespace Engine {
class Label;
}

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

class DecorationItemManager;
class SkinData;
struct SkinJsonClass;

/// The outfits of one employee: a tap puts on one that is owned, or arms one for sale; a second tap buys it.
class PopupEmployeeStore final : public Engine::Component {
public:
    static void Describe(Engine::Type<PopupEmployeeStore>& type);

    /// The employee at that place of the catalogue.
    void SetData(const Engine::Ref<SkinData>& catalogue, int employee);
    void ClearItems() const;
    void LoadItems();
    void OnClickItem(int row);
    void OnClickPurchaseProduct(const Engine::Ref<DecorationItemManager>& row);

    EmployeesType Kind() const { return kind; }

private:
    void OnActivated() override;
    void PurchaseLastSelectedItem(const Engine::Ref<DecorationItemManager>& row);
    const SkinJsonClass& Employee() const;

    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> description;
    Engine::Ref<Engine::Label> effect;
    Engine::List<Engine::Ref<DecorationItemManager>> itemManagers;
    int currentScene = 1;

    Engine::Ref<SkinData> skins;
    int employeeIndex = -1;
    EmployeesType kind = EmployeesType::None;
};

} // namespace Zandoro
