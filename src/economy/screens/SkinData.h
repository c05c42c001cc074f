#pragma once

#include "engine/assets/Asset.h"
#include "restaurant/staff/EmployeesType.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Inventory {
class NStoreObject;
class ProductObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

struct EmployeeData;

/// One outfit: the pictures that replace a character's, in five sets. The first idle picture stands for it on screens.
struct SkinSprites {
    using Sprites = Engine::List<Engine::Ref<Engine::Sprite>>;

    static void Describe(Engine::Type<SkinSprites>& type);

    bool IsUnlocked() const;
    /// Empty when the catalogue has none for its item.
    Engine::Ref<Kestrune::Inventory::ProductObject> ProductIn(const Kestrune::Inventory::NStoreObject& store) const;

    /// The GUID of its inventory item's count.
    std::string itemInventoryVariable;
    Sprites idle;
    Sprites walk;
    Sprites sit;
    Sprites eat;
    Sprites happy;
};

/// One employee's page of the outfit catalogue.
struct SkinJsonClass {
    static void Describe(Engine::Type<SkinJsonClass>& type);

    EmployeesType employeesType = EmployeesType::None;
    Engine::Ref<Engine::Sprite> characterIcon;
    std::string nameKey;
    std::string roleKey;
    std::string descriptionKey;
    std::string effectKey;
    /// What the staff screen says under the lock until the employee is hired; empty for those who are there from the
    /// start.
    std::string unlockKey;
    /// The sign beside that hint: the hammer of a station to mend.
    Engine::Ref<Engine::Sprite> unlockIcon;
    /// The GUID of the friendship level; empty for the chef, who has none.
    std::string friendshipLevel;
    /// The first is the everyday outfit, whose item also tells whether the employee is hired.
    Engine::List<SkinSprites> skin;

    /// The picture of the employee in the outfit that the record has it wear, or the character's own.
    Engine::Ref<Engine::Sprite> PortraitIn(const EmployeeData& record,
                                           const Kestrune::Inventory::NStoreObject& store) const;
};

/// The outfit catalogue of one restaurant's staff, in the order shown.
class SkinData final : public Engine::Asset {
public:
    static void Describe(Engine::Type<SkinData>& type);

    void Validate(Engine::Problems& problems) const override;

    /// Sells the employees and their outfits.
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
    std::string collectionName;
    std::string inventoryCollection;
    Engine::List<SkinJsonClass> skinData;
};

} // namespace Zandoro
