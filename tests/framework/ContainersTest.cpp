/*
 * Checks the containers that game data is read into, mostly by taking them from JSON and back.
 * Both the table and the dictionary keep the order in which their keys were written, and refuse
 * input that doesn't fit their shape. The shuffle is checked by collecting its results over many
 * rounds.
 */
#include "engine/core/Json.h"
#include "framework/BidimensionalArray.h"
#include "framework/ListExtensionMethods.h"
#include "support/EngineTest.h"

#include <set>

namespace Zandoro {
namespace {

using Engine::Json::FromJson;
using testing::ElementsAre;
using Containers = EngineTest;

TEST_F(Containers, ATableIsReadByKeysRowsAndColumns) {
    const std::string text = R"({"columns":["level1","level2","level3"],"rows":{"b":[1,2,3],"a":[4,5,6]}})";
    auto table = FromJson<BidimensionalArray<int>>(text).value();
    EXPECT_EQ(Engine::Json::ToJson(table), text);
    table.At("a", "level1") += 40;
    // Rows lie one after another in written order, so "a" starts behind the three cells of "b": 4
    // + 40 is at index 3.
    EXPECT_EQ(table.InnerList()[3], 44);
    EXPECT_THAT(table.GetColumnValues(2), ElementsAre(3, 6));

    auto rows = table.GetEnumerator();
    EXPECT_TRUE(rows.MoveNext() && rows.MoveNext());
    EXPECT_THAT(rows.Current(), ElementsAre(44, 5, 6));
    EXPECT_FALSE(rows.MoveNext());

    EXPECT_THROW(table.At("a", "Level1"), std::out_of_range);
    EXPECT_THROW(table.GetRowValues(2), std::out_of_range);
    EXPECT_THROW(table.GetLength(2), std::out_of_range);
    EXPECT_FALSE(FromJson<BidimensionalArray<int>>(R"({"columns":["level1"],"rows":{"a":[1,2]}})"));
}

TEST_F(Containers, ADictionaryKeepsItsOrderAndRefusesARepeatedKey) {
    using Names = OrvikSerializableDictionary<int, std::string>;
    Names names = FromJson<Names>(R"({"9":"Tavo","2":"Pim","4":"Bodo"})").value();
    names.Remove(2);
    // Writing to a new key appends it, behind the 9 and 4 that are left.
    names[1] = "Oriel";
    EXPECT_EQ(Engine::Json::ToJson(names), R"({"9":"Tavo","4":"Bodo","1":"Oriel"})");
    EXPECT_THROW(names.Add(9, "Nettle"), std::invalid_argument);
    // The two texts differ but are both the key 1.
    EXPECT_FALSE(FromJson<Names>(R"({"1":"Tavo","01":"Pim"})"));
}

TEST_F(Containers, AShuffleReachesEveryOrderBehindTheKeptItems) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        Engine::List<int> list{0, 1, 2, 3, 4};
        ListExtensionMethods::Shuffle(list, 2);
        EXPECT_THAT(std::span(list).first(2), ElementsAre(0, 1));
        orders.insert(list);
    }
    // The three items behind the kept two have 3! = 6 orders; 200 even rounds practically cannot
    // miss one.
    EXPECT_EQ(orders.size(), 6);
}

} // namespace
} // namespace Zandoro
