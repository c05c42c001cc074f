/*
 * Checks the conditions that decide whether an activity is available: calendar lapses, hour
 * blocks, variables, items and appear dates, along with the inventories and the activity database
 * they draw on. Most tests add activities with rules written as YAML, call Begin to load them, and
 * then question the parsed rules through Rules(id). Table tests give each row its own activity,
 * numbered from 1001 in row order. What is added after Begin would not be in the scene lists.
 */
#include "economy/inventory/InventoriesRecord.h"
#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "framework/NTimeManager.h"
#include "narrative/NarrativeTest.h"
#include "narrative/authoring/CreationInfo.h"
#include "narrative/data/NActivityUtility.h"
#include "narrative/data/NBackgroundActivityData.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/inventory/NInventoryControllerBase.h"
#include "narrative/inventory/NInventoryManager.h"

namespace {

using namespace Engine;
using namespace Kestrune::NarrativeEngine;
using Kestrune::SaveManager;
using testing::ElementsAre;

using Conditions = NarrativeTest;

// A plain lapse counts weekdays and months from 0, while Range mode counts them from 1. So lapse
// [6] is Sunday and [11] December, but the range [5, 7] runs from Friday to Sunday and [12, 2]
// from December to February. Hours are the same in both modes, and the last hour counts in full:
// 02:59 is within [22, 2].
TEST_F(Conditions, CalendarLapsesIncludeTheirEndsAndWrap) {
    // Within a group all flagged lapses must hold, and among groups one is enough. A lapse that is
    // not flagged is ignored, as the weekday in the first row shows. Date lapses disregard the
    // year and may run over New Year. A range with a single value, or a Date flag without dates,
    // matches nothing here.
    struct Case {
        std::string groups;
        std::vector<DateTime> in, out;
    };
    // 1 March 2027 is a Monday, and 2028 a leap year.
    const Case cases[] = {
        {"{lapseFlags: [Hour], internalHour: {mode: Range, lapse: [22, 2]}, internalWeekDay: {lapse: [3]}}",
         {{2027, 3, 1, 22}, {2027, 3, 1, 0}, {2027, 3, 1, 2, 59}},
         {{2027, 3, 1, 3}, {2027, 3, 1, 21}}},
        {"{lapseFlags: [MonthDay], internalMonthDay: {mode: Range, lapse: [25, 5]}}",
         {{2027, 3, 31}, {2027, 3, 1}},
         {{2027, 3, 6}}},
        {"{lapseFlags: [Month], internalMonth: {lapse: [11]}}", {{2027, 12, 1}}, {{2027, 11, 1}}},
        {"{lapseFlags: [Month], internalMonth: {mode: Range, lapse: [12, 2]}}",
         {{2027, 12, 1}, {2027, 2, 28}},
         {{2027, 3, 1}, {2027, 11, 30}}},
        {"{lapseFlags: [WeekDay], internalWeekDay: {lapse: [6]}}", {{2027, 3, 7}}, {{2027, 3, 6}, {2027, 3, 1}}},
        {"{lapseFlags: [WeekDay], internalWeekDay: {mode: Range, lapse: [5, 7]}}",
         {{2027, 3, 5}, {2027, 3, 7}},
         {{2027, 3, 4}, {2027, 3, 8}}},
        {"{lapseFlags: [Date], internalDate: {fromDate: 2021-12-20, toDate: 2021-01-10}}",
         {{2028, 12, 20}, {2028, 12, 31}, {2030, 1, 10}},
         {{2028, 12, 19}, {2028, 1, 11}}},
        {"{lapseFlags: [Date], internalDate: {fromDate: 2021-03-01, toDate: 2021-03-01}}",
         {{2028, 3, 1}},
         {{2028, 2, 29}}},
        {"{lapseFlags: [Hour, WeekDay], internalHour: {lapse: [9]}, internalWeekDay: {lapse: [0]}}",
         {{2027, 3, 1, 9}},
         {{2027, 3, 2, 9}, {2027, 3, 1, 8}}},
        {"{lapseFlags: [WeekDay], internalWeekDay: {lapse: [5, 6]}}, {lapseFlags: [Hour], internalHour: {lapse: [20]}}",
         {{2027, 3, 1, 20}, {2027, 3, 6, 9}},
         {{2027, 3, 1, 9}}},
        {"{lapseFlags: [Hour], internalHour: {mode: Range, lapse: [0]}}, {lapseFlags: [Date]}", {}, {{2027, 3, 1}}},
    };
    int id = 1000;
    for (const Case& row : cases) {
        Add(++id, fmt::format("dateModifier: {{groups: [{}]}}", row.groups));
    }
    Begin();
    // The counter starts over so that the ids pair up with the rows as they did when the
    // activities were added.
    id = 1000;
    for (const Case& row : cases) {
        const NDateModifier& modifier = Rules(++id).DateModifier();
        for (const DateTime time : row.in) {
            EXPECT_TRUE(modifier.TimeInRange(time)) << row.groups << " at " << time.ToString();
        }
        for (const DateTime time : row.out) {
            EXPECT_FALSE(modifier.TimeInRange(time)) << row.groups << " at " << time.ToString();
        }
    }
}

TEST_F(Conditions, PlanningFindsTheNextAllowedDayAndTheEndOfASeason) {
    Add(1001, "dateModifier: {groups: [{lapseFlags: [WeekDay, Hour], internalWeekDay: {lapse: [6, 5]}, internalHour: "
              "{lapse: [18]}}]}");
    Add(1002,
        "dateModifier: {groups: [{lapseFlags: [Date], internalDate: {fromDate: 2020-02-01, toDate: 2020-02-10}}]}");
    Begin();
    // From Monday noon the next allowed day is Saturday 6 March, and the hour lapse moves the time
    // to 18:00.
    EXPECT_EQ(Rules(1001).DateModifier().TimeRemaining({2027, 3, 1, 12}), DateTime(2027, 3, 6, 18));
    // The weekdays come back in calendar order, although the rule lists Sunday (6) before Saturday
    // (5).
    EXPECT_THAT(Rules(1001).DateModifier().GetWeekdays(), ElementsAre(WeekDay::Saturday, WeekDay::Sunday));
    // The argument is a difference from the current time and not the time itself, hence the
    // subtraction.
    Zandoro::NTimeManager::OverwriteCurrentTime(DateTime(2027, 3, 1) - Zandoro::NTimeManager::CurrentTime());
    // On 1 March 2027 that year's season is already over, so the nearest end is in 2028, at the
    // last second of 10 February.
    EXPECT_EQ(Rules(1002).DateModifier().FindNearestEndDate(), DateTime(2028, 2, 10, 23, 59, 59));
}

TEST_F(Conditions, ATimeIntervalHoldsWholeHoursAndRegroupsThem) {
    NTimeInterval interval;
    // An interval without blocks contains no time at all, which also explains why an empty
    // timeInterval locks an activity in the table of variables and items.
    EXPECT_FALSE(interval.TimeInRange({2027, 3, 1, 13}));
    // The blocks arrive out of order on purpose: 11, 12 and 13 must join into one interval, with
    // 20 as the second.
    for (const int block : {13, 11, 12, 20}) {
        interval.SetBlockState(block, true);
    }
    // Block 13 lasts until just before 14:00.
    EXPECT_TRUE(interval.TimeInRange({2027, 3, 1, 13, 59, 59}));
    EXPECT_FALSE(interval.TimeInRange({2027, 3, 1, 14}));
    EXPECT_EQ(interval.Intervals().Count(), 2);
    // Taking out the middle block splits the run, leaving 11, 13 and 20 as three intervals.
    interval.SetBlockState(12, false);
    EXPECT_EQ(interval.Intervals().Count(), 3);
    EXPECT_THAT(interval.GetAllBlocks(), ElementsAre(11, 13, 20));
}

TEST_F(Conditions, VariablesAndItemsUnlockAnActivity) {
    const auto is = [](const char* name, const char* comparison, const char* value) {
        return fmt::format("{{variableGUID: !var Test:{} , compareOperator: {}, comparedValue: '{}'}}", name,
                           comparison, value);
    };
    const auto needs = [&](auto... condition) { return "requiredSMVariables: [" + is(condition...) + "]"; };
    // Left open after the collection name: a row appends the variable's name and closes the braces
    // and brackets.
    const std::string against = "requiredSMVariables: [{variableGUID: !var Test:Five , compareOperator: LessThan, "
                                "comparisonMode: Variable, comparedVariableGUID: !var Test:";
    // The values compared are the defaults that NarrativeTest writes. Text that is no number fails
    // against an Int even with NotEquals, and so does a missing variable. Bool and String values
    // have no order, so GreaterThan and LessThan fail for them. Dates are read day first, making
    // 01/03/2027 the first of March. One optional condition is enough. Item 1 is held twice, item
    // 2 not at all, and item 9 is unknown: it fails as a requirement, even with SmallerThan, but
    // passes as an exclusion.
    const std::pair<std::string, bool> cases[] = {
        {needs("Five", "GreaterThanOrEquals", "5"), true},
        {needs("Five", "GreaterThan", "5"), false},
        {needs("Five", "LessThan", "10"), true},
        {needs("Five", "NotEquals", "five"), false},
        {needs("Half", "LessThanOrEquals", "0.25"), false},
        {needs("Yes", "Equals", "true"), true},
        {needs("Yes", "GreaterThan", "false"), false},
        {needs("Word", "NotEquals", "nori"), true},
        {needs("Word", "LessThan", "tuna"), false},
        {needs("Large", "Equals", "2"), false},
        {needs("Large", "NotEquals", "2"), true},
        {needs("Day", "Equals", "01/03/2027"), true},
        {needs("Day", "LessThan", "01/03/2027 09:30:00"), true},
        {needs("Missing", "NotEquals", "1"), false},
        {against + "Six }]", true},
        {against + "Day }]", false},
        {"optionalSMVariables: [" + is("Five", "Equals", "4") + ", " + is("Six", "Equals", "6") + "]", true},
        {"optionalSMVariables: [" + is("Five", "Equals", "4") + "]", false},
        {"requiredItems: [{type: Items, id: 1}]", true},
        {"requiredItems: [{type: Items, id: 2}]", false},
        {"requiredItems: [{type: Items, id: 1, mode: Equals, quantity: 2}]", true},
        {"requiredItems: [{type: Items, id: 1, mode: GreaterThan, quantity: 2}]", false},
        {"requiredItems: [{type: Items, id: 2, mode: SmallerThan}]", true},
        {"requiredItems: [{type: Items, id: 9, mode: SmallerThan}]", false},
        {"excludedItems: [{type: Items, id: 1}]", false},
        {"excludedItems: [{type: Items, id: 9}]", true},
        {"dateModifierMode: Preset", false},
        {"timeInterval: {intervals: []}", false},
    };
    int id = 1000;
    for (const auto& [rules, unlocked] : cases) {
        Add(++id, rules);
    }
    Begin();
    id = 1000;
    for (const auto& [rules, unlocked] : cases) {
        EXPECT_EQ(Rules(++id).IsUnlocked(), unlocked) << rules;
    }
    // The row that compares Five with Day must both lock the activity and report the mismatch.
    EXPECT_TRUE(Logged("Cannot compare Int type with DateTime type."));
    EXPECT_TRUE(Logged("has Date Modifier Mode set to Preset"));
}

TEST_F(Conditions, AnAppearRangeOpensAnActivityAndIsSavedToTheTick) {
    Add(1001, "availabilityMode: WaitForAppearDateSet");
    Begin();
    const DateTime now = Zandoro::NTimeManager::CurrentTime();
    EXPECT_FALSE(Rules(1001).IsUnlocked());
    Rules(1001).SetAppearDateRange({DateTime::Min(), now});
    EXPECT_TRUE(Rules(1001).IsUnlocked());
    // One tick is the smallest step of a DateTime, so this range opens at the first moment after
    // now and the activity is locked again.
    Rules(1001).SetAppearDateRange({now.AddTicks(1), DateTime::Max()});
    EXPECT_FALSE(Rules(1001).IsUnlocked());

    EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(),
              R"({"members":[{"activityId":1001,"dateRange":"start: )" + now.AddTicks(1).ToString() +
                  R"(, end: 9999-12-31 23:59:59.9999999","recentlySet":true}]})");
    // Initialize rebuilds the ranges from the raw text. A start saved without its full fraction
    // would lose the added tick and fail the comparison below.
    NActivitiesAppearDates::Initialize();
    EXPECT_EQ(Rules(1001).AppearDateRange(), NDateRange(now.AddTicks(1), DateTime::Max()));
    EXPECT_TRUE(Rules(1001).AppearDateRecentlyChanged());

    // Unreadable text must leave the activity with no date set, rather than keep the former range
    // or stop the load.
    NActivitiesAppearDates::SetActivitiesAppearDatesRawData("{broken");
    NActivitiesAppearDates::Initialize();
    EXPECT_FALSE(Rules(1001).AppearDateSet());
    EXPECT_EQ(NDateRange::FromString("whenever"), NDateRange::Default());
}

TEST_F(Conditions, ASceneKeepsItsOwnSmallInventoriesInThePreferences) {
    Write("ScriptableObjects/Inventory/Items/A.yaml", "{asset: NInventoryItem, topLimit: 3.7}");
    Write("ScriptableObjects/Inventory/Items/B.yaml", "{asset: NInventoryItem}");
    // Shelf and Spare both hold Items, and the manager answers with the first in its list.
    Open("- {name: Stock, components: {NInventoryManager: {inventories: [Shelf, Spare, Safe]}}, children: "
         "[{name: Shelf, components: {NItemsInventory: {type: Items}}}, "
         "{name: Spare, components: {NItemsInventory: {type: Items}}}, "
         "{name: Safe, components: {NSystemInventory: {type: System}}}]}");
    const NInventoryManager& manager = *At("Stock")->Get<NInventoryManager>();
    const Ref<NInventoryControllerBase> items = manager.GetInventory(Zandoro::eInventoryType::Items);
    EXPECT_EQ(items, At("Stock/Shelf")->Get<NItemsInventory>());
    EXPECT_EQ(manager.GetInventory(Zandoro::eInventoryType::System), At("Stock/Safe")->Get<NSystemInventory>());
    EXPECT_FALSE(manager.GetInventory(Zandoro::eInventoryType::Tables));
    // Item A has a topLimit and is not unique; B has none and is. No item has id 2, so the lookup
    // gives an empty reference.
    EXPECT_FALSE(items->GetItem(0)->IsUnique());
    EXPECT_TRUE(items->GetItem(1)->IsUnique());
    EXPECT_FALSE(items->GetItem(2));

    // Sets or deletes the stored preference first and then asks the inventory, so each call shows
    // how a raw value is read.
    const auto amount = [&](int id, std::optional<int> stored) {
        if (stored) {
            Preferences::SetInt(NPrefsDefinitions::INVENTORY_ITEM(id), *stored);
        } else {
            Preferences::DeleteKey(NPrefsDefinitions::INVENTORY_ITEM(id));
        }
        return items->GetItemAmmount(id);
    };
    EXPECT_EQ(amount(0, std::nullopt), 0);
    EXPECT_FALSE(items->IsItemUnlocked(0));
    EXPECT_EQ(amount(0, 2), 2);
    EXPECT_TRUE(items->IsItemUnlocked(0));
    // The stored number is held between 0 and the limit of the item. The limit of 3.7 counts as 3,
    // so 9 becomes 3 and -4 becomes 0. A unique item stops at 1, and an id without an item gives 0
    // whatever is stored.
    EXPECT_EQ(amount(0, 9), 3);
    EXPECT_EQ(amount(0, -4), 0);
    EXPECT_EQ(amount(1, 5), 1);
    EXPECT_EQ(amount(2, 5), 0);
    EXPECT_EQ(NInventoryManager::GetInventoryFromType(Zandoro::eInventoryType::Items),
              Zandoro::InventoriesRecord::GetInventoryDictionary(Zandoro::eInventoryType::Items));
}

TEST_F(Conditions, TheDatabaseFindsActivitiesByTheirThousandsAndKnowsTheirKinds) {
    Add(1001);
    Add(2005, "", "Test/Ann");
    Begin();
    // Activity 2005 was listed under scene 2, whose id is written with three digits.
    EXPECT_EQ(NActivityDatabase::GetActivityById(2005)->Scene()->IdString(), "002");
    EXPECT_EQ(NActivityDatabase::GetActivityByName("A2005")->Type(), NActivityType::Character);
    EXPECT_FALSE(NActivityDatabase::GetActivityById(999));
    // The types come back in the order in which the kinds were asked for.
    EXPECT_THAT(NActivityUtility::GetSystemTypesFromActivityTypes({NActivityType::Background, NActivityType::Actor}),
                ElementsAre(&TypeOf<NBackgroundActivityData>(), &TypeOf<NActorActivityData>()));
    // Only digits at the start of a scene name make an id; without them the result is -1.
    EXPECT_EQ(NSceneData::GetIdFromSceneName("012_Pier"), 12);
    EXPECT_EQ(NSceneData::GetIdFromSceneName("Pier_12"), -1);

    // Plus signs and dots in a name are plain characters, not a pattern: "C.t" does not clash with
    // "Cat (2)". The order of the taken names matters here, as "(2)" at the end leads to "(3)" and
    // the bare name at the end to "(1)".
    EXPECT_EQ(NActivityDatabase::ValidateName("C++", {"C++", "C++ (2)"}), "C++ (3)");
    EXPECT_EQ(NActivityDatabase::ValidateName("Cat", {"Cat (2)", "Cat"}), "Cat (1)");
    EXPECT_EQ(NActivityDatabase::ValidateName("C.t", {"Cat (2)"}), "C.t");
}

} // namespace
