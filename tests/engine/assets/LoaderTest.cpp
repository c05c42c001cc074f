/*
 * Writes small YAML files as content, loads them through Assets, opens them as scenes or passes
 * them to Checks, then compares the built objects and the error texts. Witness components stand in
 * for what a scene holds, and Menu for a plain asset that can refer to others. NewRun separates
 * the steps where a file is written after content has already been examined. Some tests also ask
 * the current Library which documents are still held, because a built asset is meant to release
 * the YAML it came from.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/assets/Library.h"
#include "engine/scene/Witness.h"

#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Refers to its own type and to a component, so one small asset covers a checked string, lists of
// references, circles and a reference into an object file.
struct Menu final : Asset {
    static void Describe(Type<Menu>& type) {
        // The third argument ties dish to the name kind that the Loader constructor adds. Without
        // the same text in both places, the "no mud" case would find nothing.
        type.Field("dish", &Menu::dish, "test dish").Field("others", &Menu::others).Field("cook", &Menu::cook);
    }
    void Validate(Problems& problems) const override {
        // Compares identity, not content: a menu with equal fields elsewhere in the list is no
        // mistake.
        if (others.Contains(this)) {
            problems.Add(Origin(), "a menu lists itself");
        }
    }

    std::string dish;
    List<Ref<Menu>> others;
    Ref<Witness> cook;
};

class Loader : public WitnessTest {
protected:
    Loader() {
        Register<Menu>();
        // The check answers with an empty string for a good name and with the message to report
        // for a bad one, so "mud" yields "no mud" at the line of the dish.
        Checks::AddNameKind("test dish",
                            [](std::string_view name) -> std::string { return name == "mud" ? "no mud" : ""; });
    }
};

TEST_F(Loader, TemplatesBuildOnTemplates) {
    // The $ stands for the root of whatever the template becomes. Used through Popup as Top/Shop,
    // it must give Close the Witness of Shop as its friend.
    Write("Frame.yaml", R"(
components: {Witness: {number: 1, mood: Wild}}
children:
  - {name: Panel, children: [{name: Close, components: {Witness: {friends: [$]}}}]}
  - {name: Dim, components: {Witness: }}
)");
    // A child's name may be a path into what Frame brought. Panel/Close exists and is only moved,
    // Panel/Body is new, so Panel ends with two children. Dim keeps its object but loses its
    // Witness through !remove.
    Write("Popup.yaml", R"(
use: Frame
components: {Witness: {number: 2}}
children:
  - {name: Panel/Close, at: [3, 4]}
  - {name: Panel/Body}
  - {name: Dim, components: {Witness: !remove }}
)");
    // Built first, so that the scene below uses a template whose expanded document was let go.
    ASSERT_TRUE(Assets::Load<Object>("Popup"));
    Open("- {name: Top, children: [{name: Shop, use: Popup}]}");
    EXPECT_EQ(WitnessAt("Top/Shop")->number, 2);
    // Popup gives only the number, so the mood still comes from Frame: fields are merged one by
    // one, and the component is not replaced as a whole.
    EXPECT_EQ(WitnessAt("Top/Shop")->mood, Mood::Wild);
    EXPECT_THAT(WitnessAt("Top/Shop/Panel/Close")->friends, ElementsAre(WitnessAt("Top/Shop")));
    EXPECT_EQ(At("Top/Shop/Panel/Close")->Position(), Vec2(3, 4));
    EXPECT_EQ(At("Top/Shop/Panel")->ChildCount(), 2);
    EXPECT_FALSE(WitnessAt("Top/Shop/Dim"));

    // Called for its effect alone, so that the second Take can be expected empty: loading a
    // template must not leave a trace as a living object would.
    Witness::Take();
    EXPECT_EQ(Assets::Load<Witness>("Frame")->number, 1);
    EXPECT_THAT(Witness::Take(), testing::IsEmpty());
    EXPECT_EQ(Instantiate(Assets::Load<Object>("Popup"))->Name(), "Popup(Clone)");
}

TEST_F(Loader, AssetsKeepTheirIdentityInCirclesAndFoldersListInOrder) {
    Write("Cook.yaml", "components: {Witness: }");
    // All and Lunch refer to each other, so neither can be finished before the other is known.
    // Including the folder Menus puts its assets in place, followed by the inline tea, which makes
    // three entries.
    Write("All.yaml", "{asset: Menu, cook: Cook, others: [!include Menus, {asset: Menu, dish: tea}]}");
    // Written before a.yaml, so that the expected order a, b cannot come from the order of
    // writing. Lunch is reached by its key as Menus/b#Lunch.
    Write("Menus/b.yaml", "assets: {Lunch: {asset: Menu, dish: maki, others: [All]}}");
    Write("Menus/a.yaml", "{asset: Menu, dish: soup}");

    const Ref<Menu> all = Assets::Load<Menu>("All");
    const auto menus = Assets::LoadAll<Menu>("Menus");
    EXPECT_THAT(all->others, ElementsAre(menus[0], Assets::Load<Menu>("Menus/b#Lunch"), testing::_));
    // Soup is from a.yaml, maki is Lunch from b.yaml, and tea is the third entry of All, after the
    // two included ones.
    EXPECT_EQ(menus[0]->dish + menus[1]->dish + all->others[2]->dish, "soupmakitea");
    // Compares references, not fields: the way back round the circle must reach the very asset
    // that Load gave.
    EXPECT_EQ(menus[1]->others[0], all);
    EXPECT_EQ(all->cook, Assets::Load<Witness>("Cook"));
    EXPECT_FALSE(Assets::Load<Menu>("Nowhere"));
}

// Each message continues the file's name, so ":3: " also pins the line. A case whose text gains or
// loses a line break needs its number changed.
TEST_F(Loader, TheCheckNamesFileAndLineOfEveryKindOfMistake) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"components:\n  Witness:\n    numbr: 1", ":3: Witness has no field numbr"},
        {"components:\n  Witness:\n    number: 1.5", ":3: expected a whole number"},
        {"components:\n  Witness:\n    visits: 1", ":3: visits is run-time state"},
        {"components:\n  Witness:\n    mood: Sad", ":3: \"Sad\" is none of Calm, Cross, Wild"},
        {"components:\n  Witness:\n    friends: [Gone]", ":3: there is no object Gone"},
        {"components:\n  Witness:\n    onPoke: [{call: Witness.Fly}]", ":3: Witness has no method Fly"},
        {"components:\n  Witless:", ":2: unknown type Witless"},
        {"name: A\nrect: {anchor: middle}", ":2: unknown anchor middle"},
        {"name: A\nchildren: [{name: B, use: Bad}]", ":2: Bad uses itself"},
        {"name: A\nname: B", ":2: name is given twice"},
        {"name: A\nchildren: [{name: B}}", ":2: "},
        {"- !include Bad", ":1: Bad includes itself"},
        {"- name: A", ":1: this list is no scene"},
        {"asset: Menu\nothers: [Gone]", ":2: there is no Menu Gone"},
        {"asset: Menu\nothers: [Bad]", ":1: a menu lists itself"},
        {"asset: Menu\ndish: mud", ":2: no mud"},
    };
    for (const auto& [text, message] : cases) {
        // The same file name gets another text in each case, so what an earlier case loaded must
        // not carry over.
        NewRun();
        Write("Bad.yaml", text);
        // Looks for a part of the report, since these cases have no settings.yaml and that is
        // reported as well.
        EXPECT_THAT(Checks::Run().ToString(), HasSubstr(std::string("Bad.yaml") + message));
    }
}

TEST_F(Loader, ContentWithoutItsSettingsIsRefused) {
    EXPECT_THAT(Checks::Run().Lines(), ElementsAre("the content has no settings.yaml"));
    Write("settings.yaml", "hosts: {api: \"\"}");
    NewRun();
    EXPECT_THAT(Checks::Run().Lines(), ElementsAre());
}

// ElementsAre with one matcher demands exactly one line. Menu.yaml refers to Broken, whose brace
// is never closed, yet must add no complaint of its own. The settings file is there so that its
// absence adds no line either.
TEST_F(Loader, AFileThatCannotBeReadIsBlamedAloneNotWhatUsesIt) {
    Write("settings.yaml", "");
    Write("Broken.yaml", "components: {Witness: {number: 1}");
    Write("Menu.yaml", "{asset: Menu, cook: Broken}");
    EXPECT_THAT(Checks::Run().Lines(), ElementsAre(HasSubstr("Broken.yaml:1: ")));
}

TEST_F(Loader, AnAssetLetsGoOfItsDocumentOnceBuiltAndAFileThatUsesItLaterReadsItAgain) {
    Write("Tea.yaml", "{asset: Menu, dish: tea, others: [{asset: Menu, dish: rice}]}");
    Write("Lunch.yaml", "{asset: Menu, dish: maki, others: [Tea]}");
    // Dinner builds on Tea's document, whereas Lunch refers to Tea as an asset. That difference
    // decides which documents are held below.
    Write("Dinner.yaml", "{asset: Menu, use: Tea}");
    const Documents& documents = Library::Current().documents;

    const Ref<Menu> lunch = Assets::Load<Menu>("Lunch");
    ASSERT_EQ(lunch->others.size(), 1);
    EXPECT_EQ(lunch->others[0]->dish, "tea");
    EXPECT_FALSE(documents.IsHeld("Lunch"));
    // Tea was built as part of loading Lunch, and its document went just as Lunch's did.
    EXPECT_FALSE(documents.IsHeld("Tea"));

    const Ref<Menu> dinner = Assets::Load<Menu>("Dinner");
    EXPECT_EQ(dinner->dish, "tea");
    ASSERT_EQ(dinner->others.size(), 1);
    EXPECT_EQ(dinner->others[0]->dish, "rice");
    // The rice menu is written inline in Tea, so using Tea as a template builds a second one for
    // Dinner instead of sharing Tea's.
    EXPECT_NE(dinner->others[0], Assets::Load<Menu>("Tea")->others[0]);
    // What others use stays, as it did.
    EXPECT_TRUE(documents.IsHeld("Tea"));
    EXPECT_FALSE(documents.IsHeld("Dinner"));
}

TEST_F(Loader, ASceneLetsGoOfTheTemplatesThatItUsedAndATemplateBuiltLaterReadsThemAgain) {
    Write("Frame.yaml", "components: {Witness: {number: 1, mood: Wild}}\nchildren: [{name: Panel}]");
    Write("Popup.yaml", "use: Frame\ncomponents: {Witness: {number: 2}}\nchildren: [{name: Panel/Close}]");
    Open("- {name: Top, children: [{name: Shop, use: Frame}]}");
    EXPECT_EQ(WitnessAt("Top/Shop")->mood, Mood::Wild);
    // Unlike Tea after Dinner above, a template used by a scene is released once the scene is
    // open.
    EXPECT_FALSE(Library::Current().documents.IsHeld("Frame"));

    const Ref<Witness> popup = Assets::Load<Witness>("Popup");
    EXPECT_EQ(popup->number, 2);
    // Wild is written in Frame alone, so this holds only if Frame was read again for Popup.
    EXPECT_EQ(popup->mood, Mood::Wild);
    EXPECT_TRUE(popup->Owner().FindChild("Panel/Close"));
}

TEST_F(Loader, WhatWasPreparedAheadLoadsAsItWouldHaveMistakesIncluded) {
    Write("Frame.yaml", "components: {Witness: {number: 1}}\nchildren: [{name: Panel}]");
    Write("Popups/Shop.yaml", "use: Frame\ncomponents: {Witness: {number: 2}}\nchildren: [{name: Panel/Close}]");
    // Can be parsed, but fails when expanded, as Frame has no child Nowhere. Torn.yaml below fails
    // already at parsing, so both kinds of failure are covered.
    Write("Popups/Lost.yaml", "use: Frame\nchildren: [{name: Nowhere/Close}]");
    Write("Popups/Torn.yaml", "components: {Witness: {number: 1}");
    Assets::PrepareAhead("Popups");
    // Far longer than the preparing takes, so that the loads below take over its work.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const Ref<Witness> shop = Assets::Load<Witness>("Popups/Shop");
    EXPECT_EQ(shop->number, 2);
    EXPECT_TRUE(shop->Owner().FindChild("Panel/Close"));
    // A mistake met while preparing must surface here, in the load that asks for the file, with
    // the same file and line as without preparing.
    EXPECT_THAT([] { Assets::Load<Object>("Popups/Lost"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Lost.yaml:2: there is no child Nowhere")));
    EXPECT_THAT([] { Assets::Load<Object>("Popups/Torn"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Torn.yaml:1: ")));
    EXPECT_EQ(Assets::Load<Witness>("Frame")->number, 1);
}

TEST_F(Loader, AFailedLoadHandsOutNothingHalfRead) {
    Write("Good.yaml", "{asset: Menu, others: [Bad]}");
    Write("Bad.yaml", "{asset: Menu, fish: 1}");
    // Good comes twice because the first failure must not leave a half-built menu for the second
    // load to find. Bad is then asked for directly, after having failed as a reference.
    for (const char* path : {"Good", "Good", "Bad"}) {
        EXPECT_THROW(Assets::Load<Menu>(path), ContentError) << path;
    }
}

} // namespace
