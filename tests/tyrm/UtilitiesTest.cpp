/*
 * Tests the small helpers: enumerations with named members, dates and flags kept in the
 * preferences, ranges, time spans, shuffling and the making of names. The tests on the EngineTest
 * fixture write preferences and read them back through the helper, or the other way round.
 * Expected texts are spelled out in full, so a change of a stored format shows up here.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Problems.h"
#include "support/EngineTest.h"
#include "tyrm/AssetCreationArgs.h"
#include "tyrm/BoolPreferences.h"
#include "tyrm/DatesManager.h"
#include "tyrm/Enumeration.h"
#include "tyrm/ExtensionMethods.h"
#include "tyrm/Range.h"
#include "tyrm/ShuffledCollection.h"
#include "tyrm/TimeObject.h"

#include <set>

namespace Tyrm_Framework {

// A sample enumeration whose ids leave a gap, so that the look-up of id 2 has nothing to find.
// Members() lists what can be looked up.
class Dish : public Enumeration<Dish> {
public:
    using Enumeration::Enumeration;
    static const Dish Maki, Nigiri;
    static Engine::List<Dish> Members() { return {Maki, Nigiri}; }
};
// Dish is still incomplete inside its own body, so its members can only be declared there and are
// defined here.
inline constexpr Dish Dish::Maki{0, "Maki"};
inline constexpr Dish Dish::Nigiri{3, "Nigiri"};

namespace {

namespace Preferences = Engine::Preferences;
using Engine::DateTime;
using Utilities = EngineTest;

TEST(Enumeration, MembersAreFoundByIdAndByExactName) {
    EXPECT_EQ(Dish(3), Dish::Nigiri);
    EXPECT_LT(Dish::Maki, Dish::Nigiri);
    // The value was made from the id alone, yet it carries the name of the member.
    EXPECT_EQ(Dish(3).ToString(), "Tyrm_Framework::Dish, ID: 3, Name: Nigiri");
    EXPECT_EQ(Dish(3).GetHashCode(), Dish::Nigiri.GetHashCode());
    EXPECT_EQ(Dish::GetMemberByName("Maki"), Dish::Maki);
    EXPECT_FALSE(Dish::GetMemberByName("maki"));
    EXPECT_FALSE(Dish::GetMemberByID(2));

    Engine::Reader reader;
    // A scalar may hold a member's name or its id; a text that is neither throws.
    const auto load = [&](const char* text) { return Engine::LoadValue<Dish>(Engine::Node::Scalar(text), reader); };
    EXPECT_EQ(load("Nigiri"), Dish::Nigiri);
    EXPECT_EQ(load("3"), Dish::Nigiri);
    EXPECT_THROW(load("Soup"), Engine::ContentError);
}

TEST_F(Utilities, NamedDatesAreStoredUnderAnIndex) {
    const DateTime date(2027, 3, 1, 9, 5);
    EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), DateTime::Min());
    DatesManager::UpdateDate("SceneShuffle", date);
    // Two entries make up one date: the numbered key holds the name, and the name is itself the
    // key of the date.
    EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "SceneShuffle");
    EXPECT_EQ(Preferences::GetString("SceneShuffle"), "2027-03-01 09:05:00.0000000");
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), date);
}

TEST_F(Utilities, ARepeatedOrUnreadableDateIsDroppedAndTheOthersKept) {
    // First the name in slot 1 repeats slot 0, then its date cannot be read. Either way saving
    // moves B from slot 2 up to slot 1 and removes the key left over at the end.
    for (const char* second : {"A", "Garbled"}) {
        Preferences::SetString("SavedDateKey_0", "A");
        Preferences::SetString("SavedDateKey_1", second);
        Preferences::SetString("SavedDateKey_2", "B");
        Preferences::SetString("A", "2027-01-01");
        Preferences::SetString("B", "2027-02-02");
        Preferences::SetString("Garbled", "soon");
        DatesManager::LoadData();
        DatesManager::SaveData();
        EXPECT_EQ(Preferences::GetString("SavedDateKey_1"), "B");
        EXPECT_FALSE(Preferences::HasKey("SavedDateKey_2"));
        EXPECT_EQ(Preferences::GetString("B"), "2027-02-02 00:00:00.0000000");
    }
}

TEST_F(Utilities, SmallValues) {
    const IntRange range{2, 5};
    std::set<int> drawn;
    // With three possible values, a hundred draws all but rule out that one is missed by chance.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(range.GetRandomValue());
    }
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));
    // The upper bound is never drawn, but it counts as in range.
    EXPECT_TRUE(range.InRange(5));
    EXPECT_EQ(TimeObject(1.5, TimeObjectType::Hours).TimeSpan().TotalMinutes(), 90);
    Preferences::SetInt("two", 2);
    // A stored 2 reads as false although the default is true: the default is for a missing key.
    EXPECT_FALSE(BoolPreferences::GetBool("two", true));
    EXPECT_TRUE(BoolPreferences::GetBool("missing", true));
}

TEST_F(Utilities, EachPassDealsEverythingAndNeverRepeatsTheLast) {
    ShuffledCollection<int> pack({1, 2, 3}, true);
    int last = 0;
    for (int pass = 0; pass < 50; ++pass) {
        // A braced list is evaluated from left to right, so the elements stand in the order they
        // were dealt.
        const std::vector dealt{pack.GetNextElement(), pack.GetNextElement(), pack.GetNextElement()};
        EXPECT_THAT(dealt, testing::UnorderedElementsAre(1, 2, 3));
        // The exchange yields the last element of the previous pass and stores this one's. The
        // initial 0 is not in the pack, so the first pass cannot fail.
        EXPECT_NE(dealt.front(), std::exchange(last, dealt.back()));
    }
    // A single element has to repeat, so the rule against repeats must give way: 7 + 7 = 14.
    ShuffledCollection<int> single({7}, true);
    EXPECT_EQ(single.GetNextElement() + single.GetNextElement(), 14);
}

TEST_F(Utilities, NamesBecomeWordsAndBack) {
    using namespace ExtensionMethods;
    EXPECT_EQ(SplitByCapital("HotTea"), "Hot Tea");
    EXPECT_EQ(ToTitleCase("myVar2Name"), "My Var 2 Name");
    // Unlike the title case above, this form leaves two spaces before the digit.
    EXPECT_EQ(ToTitleLowerCase("myVar2"), "my var  2");
    EXPECT_EQ(ToCamelCase("HotTea") + ToCamelCase("") + ToTitleCase(""), "hotTea");
    // Of two spaces in a row, one is kept.
    EXPECT_EQ(ToPascalCase("hot green  tea"), "HotGreen Tea");
}

TEST_F(Utilities, ATakenNameGetsTheNextNumber) {
    const auto validated = [](std::string name, const std::vector<std::string>& names) {
        AssetCreationArgs args(std::move(name), 0);
        args.ValidateName(names);
        return args.name;
    };
    // Neither a longer word nor a suffix without a number makes the name taken.
    EXPECT_EQ(validated("Coin", {"Coins", "Coin (x)"}), "Coin");
    EXPECT_EQ(validated("Coin", {"Coin"}), "Coin (1)");
    // Numbering goes on after the 2 in use, although 1 is free.
    EXPECT_EQ(validated("Coin", {"Coin (2)", "Coin"}), "Coin (3)");
    EXPECT_EQ(validated(" ", {}), "Unnamed");
}

} // namespace
} // namespace Tyrm_Framework
