#pragma once

#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Image;
class Sprite;
class Label;
} // namespace Engine

namespace Kestrune::Inventory {
class NStoreObject;
class ProductObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

class Rating_Info;

struct ProductData;

/// One row of an upgrade screen: an ingredient or a recipe, its level, and what the next level brings for how many
/// coins. A level never passes the restaurant's stars; at the top of the rating table the row is maxed out. A row that
/// waits for a star still says what the next level brings and costs, so that the player knows what the star is for; a
/// tap on its lock is refused aloud, and says for a moment, in place of the values, how many stars the level needs.
class UpgradeItemManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradeItemManager>& type);

    void InitManager(const ProductData& option, const Engine::Ref<Kestrune::Inventory::NStoreObject>& itemStore,
                     const Engine::Ref<Rating_Info>& ratingTable, const Engine::Ref<Engine::Object>& purchaseParticles);
    void ClearData();
    void SetData();
    void OnClickPurchaseProduct();
    /// A tap on the lock of a level that waits for a star.
    void OnClickLocked();
    void Destroy();

    int Level() const { return level; }
    /// The count of the ingredient or recipe that the row upgrades.
    const Engine::Guid& Item() const { return guidProduct; }

protected:
    /// Reads the cost and the values of this level and the next from the tables; false when a cell is missing.
    virtual bool ReadTableValues() = 0;
    virtual void ShowValues() const = 0;
    virtual void ClearValues() = 0;
    /// Tells the analytics and the task list.
    virtual void ReportUpgrade() const = 0;

    const std::string& Key() const { return key; }
    int CurrentLevel() const { return level; }
    void SetCost(float cell) { cost = static_cast<int>(cell); }
    int Cost() const { return cost; }
    const Engine::Ref<Kestrune::Inventory::ProductObject>& Product() const { return productObject; }

private:
    enum class RowState { Locked, Upgrade, Maxed };

    void OnActivated() override;
    void OnDeactivated() override;
    /// Greys the buy button, and takes the arrow off the picture, while the coins fall short of the upgrade.
    void ShowAffordable() const;

    void GetSaveManagerData();
    void ShowState(RowState state) const;
    void ShowLevel() const;
    /// The price and the values of the next level, for a row that waits for a star.
    void ShowLockedUpgrade();
    void ShowRefusal(bool shown) const;
    Engine::Routine HideRefusal(float seconds);

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> costText;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Object> values;
    Engine::Ref<Engine::Label> lockedCostText;
    Engine::Ref<Engine::Object> starLock;
    Engine::Ref<Engine::Object> greenButton;
    Engine::Ref<Engine::Object> upgrade;
    Engine::Ref<Engine::Object> maxedOut;
    /// Over the values while a tap on the lock is refused.
    Engine::Ref<Engine::Label> refusalText;
    Engine::List<Engine::Ref<Engine::Object>> stars;

    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
    Engine::Ref<Rating_Info> ratingInfo;
    Engine::Ref<Engine::Object> particles;
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Guid guidProduct;
    PersistentVariable<int> levelVariable;
    Engine::Ref<Kestrune::Inventory::ProductObject> productObject;
    std::string key;
    int rating = 0;
    int level = 0;
    int cost = 0;
    bool enabledRow = false;
};

} // namespace Zandoro
