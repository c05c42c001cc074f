/*
 * Checks trading against small YAML files: an inventory, a catalogue of products and services, and
 * a store named Stall that picks from that catalogue. OpenStore writes the files and returns the
 * store, and its two arguments splice extra YAML into the store or the spoon's entry. Most tests
 * then call the store or its products and read back balances, counts or prices. The remaining ones
 * cover the catalogue's loading, time conditions, furniture looks and edits made to several
 * products at once.
 */
#include "economy/decoration/ItemContent.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/trading/MultipleProductObjects.h"
#include "economy/trading/TradingManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Yaml.h"
#include "engine/core/Problems.h"
#include "framework/save/PersistentVariable.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Kestrune::Inventory;
using Zandoro::PersistentVariable;
using Zandoro::TradingManager;

namespace {

// These names match the !var references in the catalogue, so a purchase draws on the balance that
// a test sets here.
const PersistentVariable<int> coins("Currency:Currency_0_coins");
const PersistentVariable<int> cash("Currency:Currency_1_cash");

class Trading : public GameTest {
protected:
    /// A store that sells spoons (product 100, 100 coins), a kettle (101, 3 cash) and a service (7, 40 coins).
    Ref<NStoreObject> OpenStore(const std::string& storeFields = "", const std::string& spoonModifiers = "[]") {
        // The kettle comes last although its id is lower, which keeps the last id (1) apart from
        // the top id (5). Its base amount of 1 means that it is owned from the start, and the
        // price conditions on Items_1_Kettle rely on that.
        Write("InventoryRecord/Inventory_Items.yaml", R"(
asset: InventoryRecordBase
inventoryType: Items
inventoryObjects: [{id: 5, objectName: Spoon, topAmmountLimit: 9}, {id: 1, objectName: Kettle, baseAmmount: 1}]
)");
        // Product 102 gives the same kettle as 101 but states no cost, currency or name. The spoon
        // modifiers are pasted in as text, so they must form a YAML flow list.
        Write("Stores/Trading.yaml", R"(
asset: TradingObject
defualtCurrency: !var Currency:Currency_0_coins
Services: [{id: 7, name: Polish, costAmmount: 40}]
Products:
  - {id: 101, inventory: Items, inventoryId: 1, costAmmount: 3, nameKey: Kettle, defaultCurrency: false, currency: !var Currency:Currency_1_cash}
  - {id: 102, inventory: Items, inventoryId: 1}
  - {id: 100, inventory: Items, inventoryId: 5, costAmmount: 100, sellAmmount: 30, modifiers: )" +
                                         spoonModifiers + "}");
        // Position 0 in this store is product 100, although the catalogue lists it last. Id 999
        // has no product behind it. An empty storeFields leaves a trailing comma, which a YAML
        // flow mapping allows.
        Write("Stores/Stall.yaml",
              "{asset: NStoreObject, storeName: Stall, itemIds: [100, 101, 999], servicesIds: [7], " + storeFields +
                  "}");
        return TradingManager::GetStore("Stall");
    }

    static int Spoons() { return PersistentVariable<int>("Items:Items_5_Spoon").Value(); }

    template <class T>
    static T Read(const std::string& text) {
        Reader reader;
        return LoadValue<T>(ParseYaml(text, "test"), reader);
    }
};

TEST_F(Trading, AnItemDeclaresItsCountAndIsFoundByKindOrGuid) {
    OpenStore();
    const auto record = InventoriesRecord::GetInventoryDictionary(eInventoryType::Items);
    const auto spoon = record->GetItemById(5);
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(spoon->SaveManagerId()), spoon);
    EXPECT_TRUE(record->IsItemUnlocked(1));
    // The kettle alone counts here, as no spoon has been added yet.
    EXPECT_EQ(record->ItemsToShowAmmount(), 1);
    spoon->AddPersistent(2);
    EXPECT_EQ(Spoons(), 2);
    EXPECT_EQ(InventoriesRecord::GetLastItemIdFromInventory(eInventoryType::Items), 1);
    EXPECT_EQ(record->GetTopId(), 5);
}

TEST_F(Trading, APurchaseTakesTheRightCurrencyAndARefusedOneChangesNothing) {
    const auto store = OpenStore();
    coins.SetValue(340);
    cash.SetValue(3);
    // Each pair must be refused for its own reason: 4 spoons cost 400 of the 340 coins, 102 has no
    // cost, and 999 and -1 lead to no product. The huge quantity guards against overflow: 100
    // times 2^30 is 25 times 2^32, which would wrap to a price of 0 in 32 bits.
    for (const auto& [id, quantity] : {std::pair{100, 4}, {100, 1 << 30}, {102, 1}, {999, 1}, {-1, 1}}) {
        EXPECT_FALSE(store->buyProduct(id, quantity)) << id;
    }
    // Services are bought by their position in the store, not by their id: 7 is the id of Polish
    // and is refused, while position 0 succeeds below.
    EXPECT_FALSE(store->buyService(7, 1));
    EXPECT_EQ(coins.Value(), 340);

    EXPECT_TRUE(store->buyProduct(100, 3));
    EXPECT_TRUE(store->buyProduct(101, 1));
    EXPECT_TRUE(store->buyService(0, 1));
    // The coins come out even: 340 - 3 * 100 - 40 = 0. The kettle takes the 3 cash and leaves the
    // coins alone.
    EXPECT_EQ(std::tuple(coins.Value(), cash.Value(), Spoons()), std::tuple(0, 0, 3));

    // Selling more than the 3 spoons held is refused as a whole. Selling 2 pays 2 * 30 = 60 coins
    // and leaves one.
    EXPECT_FALSE(store->GetProduct(100)->SellItem(4));
    EXPECT_TRUE(store->GetProduct(100)->SellItem(2));
    EXPECT_EQ(std::pair(coins.Value(), Spoons()), std::pair(60, 1));
}

TEST_F(Trading, ThePositionDecidesThePriceThenTheStoreThenTheEntry) {
    // Modifiers keyed by position come before storeModifier, which comes before those of the
    // catalogue entry; the first row's 49 is 100 * 0.499 with the fraction dropped, and the 3
    // before it has no part in it. The third row stays available at 100 - 25 = 75 because the
    // store's modifier displaces the entry's. A modifier that makes the product unavailable leaves
    // the price at 100. The last two rows depend on the kettle count of 1: the first condition
    // holds, while a comparison with x does not.
    const struct {
        const char* store;
        const char* entry;
        int price;
        bool available;
    } cases[] = {
        {"", "[{costPriceMultiplier: 3}, {costPriceMultiplier: 0.499}]", 49, true},
        {"", "[{available: false}, {costPriceMultiplier: 2}]", 100, false},
        {"storeModifier: [{costAdditive: true, costAdditiveAmount: -25}]", "[{available: false}]", 75, true},
        {"storeModifier: [{costPriceMultiplier: 2}], modifiers: {0: [{costPriceMultiplier: 3}]}", "[]", 300, true},
        {"modifiers: {0: [{available: false, costPriceMultiplier: 3}]}", "[]", 100, false},
        {"", "[{costPriceMultiplier: 2, variable: {variables: [{variable: !var Items:Items_1_Kettle, value: 1}]}}]",
         200, true},
        {"",
         "[{available: false, variable: {variables: [{variable: !var Items:Items_1_Kettle, operation: less, value: "
         "x}]}}]",
         100, true},
    };
    for (const auto& [storeFields, entry, price, available] : cases) {
        // Every row writes the same files again with other modifiers, so each begins a new run
        // before it opens the store.
        NewRun();
        const auto store = OpenStore(storeFields, entry);
        EXPECT_EQ(store->getPrice(0, clock.Now(), true), price) << storeFields << entry;
        EXPECT_EQ(store->IsAvailable(0, clock.Now(), true), available) << storeFields << entry;
    }
}

TEST_F(Trading, WithoutACatalogueEachRetryFindsTheStoresOnce) {
    // A store now stands where the catalogue is expected, so tradingObject() yields nothing and
    // the second call has to try again.
    Write("Stores/Trading.yaml", "{asset: NStoreObject, storeName: NotACatalogue}");
    const int stores = TradingManager::Stores().Count();
    EXPECT_FALSE(TradingManager::tradingObject());
    EXPECT_FALSE(TradingManager::tradingObject());
    // A retry that added the stores it found a second time would raise this count.
    EXPECT_EQ(TradingManager::Stores().Count(), stores);
    EXPECT_TRUE(Logged("The trading file don't exist!"));
}

TEST_F(Trading, ATimeConditionHoldsUntilItsEarliestEnd) {
    // The comma at the end lets several lapses be joined into one YAML list.
    const auto lapse = [](const char* kind, int from, int to) {
        return fmt::format("{{lapseType: {}, fromLapse: {}, toLapse: {}}},", kind, from, to);
    };
    // Both ends of a lapse are included, and a range may wrap: hours 22 to 3 run past midnight and
    // end at 4:00. Lapses of one kind are alternatives, while different kinds must hold together,
    // so the weekend row ends at midnight before its hours do. Dates are numbered as in a leap
    // year: 60 is 29 February and 61 is 1 March, so in 2027 a range up to 60 ends as March begins,
    // and 31 December counts as 366.
    const struct {
        std::string lapses;
        DateTime now;
        /// The first moment at which it fails.
        DateTime end;
    } cases[] = {
        {lapse("hour", 22, 3), {2027, 3, 1, 23, 30}, {2027, 3, 2, 4}},
        {lapse("hour", 22, 3) + lapse("day", 6, 0), {2027, 3, 7, 23}, {2027, 3, 8}},
        {lapse("hour", 1, 2) + lapse("hour", 10, 12), {2027, 3, 1, 11}, {2027, 3, 1, 13}},
        {lapse("date", 360, 366), {2027, 12, 30}, {2028, 1, 1}},
        {lapse("date", 366, 2), {2027, 12, 31}, {2028, 1, 3}},
        {lapse("date", 50, 61), {2027, 2, 25}, {2027, 3, 2}},
        {lapse("date", 50, 60), {2027, 2, 25}, {2027, 3, 1}},
        {lapse("date", 60, 60), {2028, 2, 29}, {2028, 3, 1}},
        {lapse("year", 2026, 2028), {2027, 6, 1}, {2029, 1, 1}},
    };
    for (const auto& [lapses, now, end] : cases) {
        auto condition = Read<NTimeModifier>("lapses: [" + lapses + "]");
        clock.SetNow(now);
        EXPECT_TRUE(condition.Evaluate(now)) << lapses;
        // The remaining time runs to the last second that still holds, one second before the end.
        // From 23:30 to an end at 4:00 that makes 4:29:59.
        EXPECT_EQ(condition.TicksToConclude(now), (end.AddSeconds(-1) - now).Ticks()) << lapses;
        clock.SetNow(end);
        EXPECT_FALSE(condition.Evaluate(end)) << lapses;
    }
}

TEST_F(Trading, TheCheckRefusesModifiedOrNamelessLooksAndASlotWithoutItsDefault) {
    OpenStore("", "[{costPriceMultiplier: 2}]");
    Write("Furniture/Spoons.yaml", R"(
asset: ItemContent
selectedItems: [0, 1, 2]
itemData:
  asset: ItemData
  furnitureType: Table
  inventoryType: Items
  store: Stores/Stall
  items:
    - {itemInventoryVariable: !var Items:Items_5_Spoon}
    - {itemInventoryVariable: !var Items:Items_1_Kettle}
)");
    Problems problems;
    Assets::Load<Zandoro::ItemContent>("Furniture/Spoons")->Validate(problems);
    using testing::HasSubstr;
    // Option 0 is the spoon, which has a modifier and no nameKey in the catalogue. Option 1 is the
    // kettle, which has a name and no modifier, so no message may mention it. Only options 0 and 1
    // exist, so the selected 2 is reported too.
    EXPECT_THAT(problems.ToString(),
                AllOf(HasSubstr("there is no option 2"), HasSubstr("option 0 has a price modifier"),
                      HasSubstr("option 0 has no name"), Not(HasSubstr("option 1")),
                      HasSubstr("lack the default look")));
}

TEST_F(Trading, SeveralProductsShowWhatTheyShareAndTakeAnEditTogether) {
    const auto store = OpenStore();
    const auto kettle = store->GetProduct(101);
    const auto spareKettle = store->GetProduct(102);
    MultipleProductObjects edit({kettle, spareKettle});
    EXPECT_EQ(std::tuple(edit.inventory, edit.available, edit.multiple_inventory, edit.multiple_available),
              std::tuple(eInventoryType::Items, true, false, false));
    // Where the products differ, the edit shows an empty value and raises the matching multiple_
    // flag, instead of showing the value of one of them.
    EXPECT_EQ(std::tuple(edit.costAmmount, edit.defaultCurrency, edit.currency), std::tuple(0, false, std::string()));
    EXPECT_TRUE(edit.multiple_costAmmount && edit.multiple_defaultCurrency && edit.multiple_currency);

    // Applying a change writes it to both products and clears the flag, since they now agree.
    edit.ApplyCostAmmountChanges(40);
    edit.ApplyDefaultCurrencyChanges(true);
    EXPECT_FALSE(edit.multiple_costAmmount || edit.multiple_defaultCurrency);
    EXPECT_EQ(std::pair(kettle->costAmmount, spareKettle->costAmmount), std::pair(40, 40));
    // The kettle cost 3 cash before the edit; 40 coins now pay for it, which shows that the store
    // sells by the edited product.
    coins.SetValue(40);
    EXPECT_TRUE(store->buyProduct(101, 1));
    EXPECT_EQ(coins.Value(), 0);

    EXPECT_THROW(edit.Init({}), std::invalid_argument);
}

TEST_F(Trading, TheRecordOfSeveralProductsIsKnownOnceLoaded) {
    Write("Developer/Edit.yaml", "{asset: MultipleProductObjectsBase, data: {costAmmount: 5, multiple_nameKey: true, "
                                 "stores: [2]}}");
    // Asking for the instance does not load the record; loading the asset is what makes it known.
    EXPECT_FALSE(MultipleProductObjectsBase::instance());
    const auto loaded = Assets::Load<MultipleProductObjectsBase>("Developer/Edit");
    EXPECT_EQ(MultipleProductObjectsBase::instance(), loaded);
    EXPECT_EQ(std::tuple(loaded->data.costAmmount, loaded->data.multiple_nameKey, loaded->data.stores.Count()),
              std::tuple(5, true, 1));
}

} // namespace
