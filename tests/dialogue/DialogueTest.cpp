/*
 * Plays small flowcharts written as YAML in the tests and checks the dialogs, menus, purchases and
 * variables they lead to. Many tests go through Run: it writes the chart, begins a new run, opens
 * a scene with a camera and executes the block Init. Wait and Tap stand for passing time and the
 * player's finger, and Shown reads back the letters visible so far. Tests that must put something
 * between these steps, such as saved coins or an extra scene object, call WriteChart and then
 * Start or Open themselves. The say tests run twice, once for each kind of dialog.
 */
#include "app/Register.h"
#include "dialogue/AssetRecords.h"
#include "dialogue/DateTimeVariable.h"
#include "dialogue/NarrativeAssets.h"
#include "dialogue/SceneEventInvoker.h"
#include "dialogue/SubstituteText.h"
#include "dialogue/commands/OrvikSay.h"
#include "dialogue/dialogs/MenuDialogButton.h"
#include "engine/assets/Checks.h"
#include "engine/core/BuildPaths.h"
#include "engine/scene/Scenes.h"
#include "flowchart/TypedVariable.h"
#include "flowchart/dialogs/Writer.h"
#include "framework/save/SaveManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "support/PointerTest.h"

#include <set>

using namespace Engine;
using namespace Kestrune::Storyflow;
using Kestrune::SaveManager;
using testing::HasSubstr;
using Zandoro::PopupNavigationController;

namespace {

class DialogueTest : public PointerTest {
protected:
    DialogueTest() : PointerTest({BuildPaths::SourceRoot() / "content"}) {
        Zandoro::RegisterAllTypes();
        Write("StoryflowCharacters/Plain.yaml", "components: {OrvikCharacter: {nameText: Plain}}");
        Write("StoryflowCharacters/Typist.yaml",
              "components: {OrvikCharacter: {nameText: Typist, setSayDialog: TypewriterDialog}}");
    }

    // Takes the inside of a script mapping, so one string can hold variables, defaults and several
    // blocks. The new run begins after the write, so that the chart just written is the one it
    // loads.
    void WriteChart(const std::string& script) {
        Write("StoryflowFlowcharts/Test.yaml", "components: {OrvikFlowchart: {script: {" + script + "}}}");
        NewRun();
    }

    void Run(const std::string& script) {
        WriteChart(script);
        Start();
    }
    void Start() {
        Open("- {name: Camera, tag: MainCamera, components: {Camera: {}}}");
        chart = NarrativeAssets::GetActiveFlowchart("Test");
        // StopAllBlocksInLastFlowcharts, one of the cuts tested below, acts on the chart assigned
        // here.
        NarrativeAssets::AssignLastFlowchart(chart);
        chart->ExecuteBlock("Init");
        Frame();
    }

    /// The letters that are out, or "closed".
    static std::string Shown() {
        // Letters not yet typed are cut off, so a half-written line gives its beginning; an open
        // dialog with nothing out gives an empty string, which differs from "closed".
        const auto writer = Scenes::Find<Flow::Writer>();
        return writer ? writer->TextLabel().PlainText().substr(0, writer->TextLabel().VisibleLetters()) : "closed";
    }

    static List<Ref<MenuDialogButton>> Options() { return Scenes::FindAll<MenuDialogButton>(); }
    void Choose(int option) {
        Wait(0.3);
        Tap(*Probe::AimAt(Options()[option]->Owner()).point);
    }
    void TapAnywhere() { Tap({30, 690}); }

    Ref<OrvikFlowchart> chart;
};

/// The same for both kinds of say dialog.
class SayTest : public DialogueTest, public testing::WithParamInterface<std::string> {
protected:
    // `defaults` gives the character to each OrvikSay that names none, which is how one script
    // runs in either dialog.
    void RunAs(const std::string& script) { Run("defaults: {OrvikSay: {character: " + GetParam() + "}}, " + script); }
};

INSTANTIATE_TEST_SUITE_P(Dialogs, SayTest, testing::Values("Plain", "Typist"), [](auto info) { return info.param; });

TEST_P(SayTest, TheFirstTapCompletesTheTextAndTheSecondAdvances) {
    RunAs("Init: [OrvikSay: A rather long first line, OrvikSay: {storyText: ' and more', extendPrevious: true}]");
    Wait(0.1);
    EXPECT_THAT(Shown(), testing::AllOf(testing::StartsWith("A r"), testing::Not(HasSubstr("line"))));
    TapAnywhere();
    Wait(2);
    EXPECT_EQ(Shown(), "A rather long first line");
    TapAnywhere();
    EXPECT_THAT(Shown(), HasSubstr("first line"));
    Wait(1);
    EXPECT_EQ(Shown(), "A rather long first line and more");
    // This tap ends the block at once, while the dialog may still take up to 0.4 seconds to close.
    TapAnywhere();
    EXPECT_FALSE(chart->HasExecutingBlocks());
    Wait(0.4);
    EXPECT_EQ(Shown(), "closed");
}

TEST_P(SayTest, ALineThatWaitsForNoClickLeadsOnByItself) {
    RunAs("Init: [OrvikSay: {storyText: One, waitForClick: false}, OrvikSay: Two]");
    Wait(1);
    EXPECT_EQ(Shown(), "Two");
}

TEST_P(SayTest, ALineSaidOverAnotherWaitsItsTurn) {
    RunAs("Init: [OrvikSay: A rather long first line], Other: [OrvikSay: Two]");
    chart->ExecuteBlock("Other");
    // The say in Other completes the unfinished first line instead of replacing it, so a single
    // tap is enough to lead on.
    EXPECT_EQ(Shown(), "A rather long first line");
    TapAnywhere();
    Wait(1);
    EXPECT_EQ(Shown(), "Two");
    EXPECT_FALSE(chart->FindBlock("Init")->IsExecuting());
}

TEST_P(SayTest, HoweverADialogueIsCutShortNothingStaysOpen) {
    // The third cut reads `chart` when it is called, so it destroys the chart of the current round
    // and not that of an earlier one.
    const std::function<void()> cuts[]{
        NarrativeAssets::StopAllBlocksInLastFlowcharts,
        NarrativeAssets::CleanSceneNarrativeAssets,
        [&] { Destroy(chart->Owner()); },
    };
    // With fadeWhenDone off the dialog stays open after its line. The scripts are cut in three
    // states: waiting for a click, in a later command, and with a menu open.
    const char* scripts[]{
        "Init: [OrvikSay: {storyText: One, fadeWhenDone: false}, OrvikSay: Two]",
        "Init: [OrvikSay: {storyText: One, fadeWhenDone: false, waitForClick: false}, Wait: 9]",
        "Init: [OrvikSay: {storyText: One, fadeWhenDone: false, waitForClick: false}, OrvikMenu: {text: A}]",
    };
    for (const auto& cut : cuts) {
        for (const char* script : scripts) {
            RunAs(script);
            Wait(1);
            ASSERT_EQ(Shown(), "One");
            cut();
            Wait(0.4);
            EXPECT_EQ(Shown(), "closed") << script;
            EXPECT_FALSE(Scenes::FindByName("MenuDialog")) << script;
        }
    }
}

TEST_P(SayTest, AnotherBlockCanStopALineAndTheBlockThatSaysIt) {
    // Miss names a block that does not exist and must leave the line alone; Cut stops Init and
    // passes the character whose dialog is to be reset.
    RunAs("Init: [OrvikSay: {storyText: One, fadeWhenDone: false}, OrvikSay: Two], "
          "Cut: [OrvikStopBlockAndResetActiveDialog: {blockName: Init, character: " +
          GetParam() + "}], Miss: [OrvikStopBlockAndResetActiveDialog: Gone]");
    Wait(1);
    chart->ExecuteBlock("Miss");
    EXPECT_EQ(Shown(), "One");
    chart->ExecuteBlock("Cut");
    Wait(0.4);
    EXPECT_EQ(Shown(), "closed");
    EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_P(SayTest, ResettingTheDialogsDropsTheLineAndItsBlock) {
    RunAs("Init: [OrvikSay: One, OrvikSay: Two]");
    NarrativeAssets::ResetAllActiveSayDialogs();
    // The dialog is emptied but still open, otherwise Shown would give "closed". Executing Init
    // again then shows that the reset leaves it usable.
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(chart->HasExecutingBlocks());
    chart->ExecuteBlock("Init");
    Wait(1);
    EXPECT_EQ(Shown(), "One");
}

TEST_F(DialogueTest, ADialogWithoutAFadeStillCloses) {
    Write("Prefabs/SayDialog.yaml", "{use: SayDialogs/PlainDialog, components: {OrvikSayDialog: {fadeDuration: 0}}}");
    Run("Init: [OrvikSay: {storyText: Hi, waitForClick: false}]");
    Wait(0.3);
    EXPECT_EQ(Shown(), "closed");
}

TEST_F(DialogueTest, AConversationChangesSpeakerAndDialog) {
    // No character is called "At 5", so that line is kept whole, colon included, as spoken text.
    Run(R"(Init: [OrvikConversation: "Plain: One\nAt 5: two\nTypist: Three"])");
    for (const char* line : {"One", "At 5: two", "Three"}) {
        Wait(1);
        EXPECT_EQ(Shown(), line);
        EXPECT_EQ(Scenes::FindAll<OrvikSayDialog>().Count(), 1);
        TapAnywhere();
    }
    // Right after the last tap the dialog is still closing, so it can be found and its name read.
    EXPECT_EQ(Scenes::Find<OrvikSayDialog>()->Owner().Name(), "TypewriterDialog(Clone)");
    EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(DialogueTest, AChoiceRunsItsBlockWithTheBackKeyLockedAndIsReported) {
    // Buy waits a second and calls Init, which shows the menu again, this time without Buy, as it
    // was visited. Leave is an empty block.
    Run(R"(Init: [ZDOrvikMenu: {text: "Buy<price>40</price>", targetBlock: Buy, hideIfVisited: true, menuName: "Well?"},
                  ZDOrvikMenu: {text: Leave, targetBlock: Leave}],
           Buy: [Wait: 1, CallBlock: Init], Leave: [])");
    std::map<std::string, std::string> report;
    MenuDialogButton::OnButtonPress().Add(chart.Get(), [&](auto& name, auto&, auto&, auto& parameters) {
        // The parameters replace the whole map, so the name has to be added after them.
        report = parameters;
        report["name"] = name;
    });
    // 61 seconds here and 0.3 in Choose make 61.3, reported as "61": whole seconds, not wrapped at
    // the minute.
    Wait(61);
    Choose(0);
    EXPECT_FALSE(PopupNavigationController::AllowBackButton());
    EXPECT_THAT(report, testing::IsSupersetOf(std::map<std::string, std::string>{
                            {"name", "Menu_Init"}, {"Cost", "40"}, {"TimeTaken", "61"}, {"QuestionText", "Well?"}}));
    Wait(1.1);
    EXPECT_TRUE(PopupNavigationController::AllowBackButton());
    ASSERT_EQ(Options().Count(), 1);

    // The option left is Leave; a lock taken after its empty block had already ended would have
    // nothing to free it.
    Choose(0);
    EXPECT_TRUE(PopupNavigationController::AllowBackButton()) << "its block ended within the call";
    EXPECT_FALSE(Scenes::FindByName("MenuDialog"));
}

TEST_F(DialogueTest, TheBackKeyIsFreedWhenTheChosenFlowchartIsDestroyed) {
    // Long would hold the back key for 99 seconds; destroying its flowchart has to free it, since
    // the block will not reach its end.
    Run("Init: [ZDOrvikMenu: {text: A, targetBlock: Long}], Long: [Wait: 99]");
    Choose(0);
    NarrativeAssets::CleanSceneNarrativeAssets();
    EXPECT_TRUE(PopupNavigationController::AllowBackButton());
    EXPECT_NE(NarrativeAssets::GetActiveFlowchart("Test"), chart);
}

TEST_F(DialogueTest, AMenuWithoutAUsableOptionCloses) {
    // A cannot be chosen and B is hidden, so a menu left open could not be answered at all.
    Run("Init: [OrvikMenu: {text: A, interactable: false, menuButton: 9}, OrvikMenu: {text: B, hideThisOption: true}]");
    EXPECT_FALSE(Scenes::FindByName("MenuDialog"));
    EXPECT_TRUE(Logged("no option that can be chosen"));
}

TEST_F(DialogueTest, AStoreMenuPricesWhatIsOnSaleAndNotYetOwned) {
    Write("InventoryRecord/Inventory_Tables.yaml",
          R"({asset: InventoryRecordBase, inventoryType: Tables, inventoryObjects: [
        {id: 0, objectName: Owned, baseAmmount: 1}, {id: 1, objectName: New}, {id: 2, objectName: Gone}]})");
    Write("Stores/Trading.yaml", R"({asset: TradingObject, defualtCurrency: !var Currency:Currency_0_coins, Products: [
        {id: 300, inventory: Tables, inventoryId: 0, costAmmount: 10, nameKey: Owned},
        {id: 301, inventory: Tables, inventoryId: 1, costAmmount: 20, nameKey: New, descriptionKey: shiny},
        {id: 302, inventory: Tables, inventoryId: 2, available: false}],
        Services: [{id: 1, costAmmount: 30, nameKey: Polish}]})");
    Write("Stores/Stall.yaml", "{asset: NStoreObject, itemIds: [300, 301, 302], servicesIds: [1]}");
    // The menu's itemIds are positions in the stall's list: 0 is product 300, 1 is 301 and 2 is
    // 302. Position 0 is dropped as owned and 2 as unavailable; position 0 comes back through
    // showIfUnlocked, without a price.
    Run(R"(Init: [OrvikStoreMenu: {Store: Stores/Stall, premiumDialogTemplate: 4, genericDialogTemplate: 1, adBehave: true,
        genericOptions: [{text: Leave}], servicesIds: [{text: <Name>, dialogTemplate: 2}],
        itemIds: [{itemIds: 0}, {itemIds: 1}, {itemIds: 2}, {itemIds: 0, text: <Name>, showIfUnlocked: true}]}])");

    std::vector<std::string> options;
    for (const auto& option : Options()) {
        options.push_back(option->Owner().Name() + option->Owner().FindInChildren<Label>()->PlainText());
    }
    // Items come first, then services, then generic options, although the script names the generic
    // ones first.
    EXPECT_THAT(options, testing::ElementsAre("Premium(Clone)New - shiny \u00a020", "Normal(Clone)Owned",
                                              "Ad(Clone)Polish \u00a030", "Normal(Clone)Leave"));
}

TEST_F(DialogueTest, ABranchRunsOnlyWhenItsPurchaseGoesThroughAndAStoryItemIsGivenFree) {
    Write("InventoryRecord/Inventory_Tables.yaml",
          "{asset: InventoryRecordBase, inventoryType: Tables, inventoryObjects: [{id: 1, objectName: New}, "
          "{id: 2, objectName: Gift}]}");
    Write("Stores/Trading.yaml", R"({asset: TradingObject, defualtCurrency: !var Currency:Currency_0_coins, Products: [
        {id: 301, inventory: Tables, inventoryId: 1, costAmmount: 20}, {id: 302, inventory: Tables, inventoryId: 2}]})");
    Write("Stores/Stall.yaml", "{asset: NStoreObject, itemIds: [301, 302]}");
    const auto owned = [](const char* item) { return SaveManager::GetPersistentVariable<int>("Tables", item); };
    // The price is 20. With 19 coins nothing is bought or taken; with 25 the branch sets `bought`
    // and 5 remain. The gift is handed over in both rounds without charge.
    for (const int coins : {19, 25}) {
        WriteChart(R"(variables: {bought: false}, Init: [TryBuy: {Store: Stores/Stall, itemIds: 301},
            SetVariable: bought = true, End, UnlockStoryItemCommand: {store: Stores/Stall, itemToUnlock: Gift}])");
        // Set before Start, as TryBuy runs as soon as Init is executed.
        SaveManager::SetPersistentVariable("Currency:Currency_0_coins", coins);
        Start();
        const bool affordable = coins >= 20;
        EXPECT_EQ(dynamic_cast<Flow::BooleanVariable&>(*chart->FindVariable("bought")).Value(), affordable) << coins;
        EXPECT_EQ(owned("Tables_1_New"), affordable ? 1 : 0) << coins;
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins"), affordable ? 5 : coins);
        EXPECT_EQ(owned("Tables_2_Gift"), 1) << coins;
    }
}

TEST_F(DialogueTest, SceneEventsAreSetOffByTheirPlaceInTheList) {
    Open(R"(
- {name: Sign, active: false}
- name: Director
  components:
    SceneEventInvoker: {events: [[], [{on: /Sign, call: Object.SetActive, with: [true]}]]}
    SceneEventSummoner: {events: [[{on: /Sign, call: Object.SetActive, with: [false]}]]}
)");
    const Ref<Object> sign = At("Sign");
    // Index 2 lies past the end of the two events and index 0 is an empty event; neither may throw
    // or touch the sign.
    At("Director")->Get<SceneEventInvoker>()->RaiseEvent(2);
    At("Director")->Get<SceneEventInvoker>()->RaiseEvent(0);
    EXPECT_FALSE(sign->IsActive());
    At("Director")->Get<SceneEventInvoker>()->RaiseEvent(1);
    EXPECT_TRUE(sign->IsActive());
    At("Director")->Get<SceneEventSummoner>()->RaiseEventWithIndex(0);
    EXPECT_FALSE(sign->IsActive());
}

TEST_F(DialogueTest, AFlowchartStartsAChildByIdAndStopsThemAll) {
    // The number passed to ExecuteFlowchartById is the one after "Flowchart_" in the child's name.
    // Of the two children, 1001 alone has an Init block to run.
    Write("StoryflowFlowcharts/Test.yaml", R"({components: {OrvikFlowchart: {
        childFlowcharts: [Flowchart_1001, Flowchart_1002], script: {Init: [Wait: 9]}}}, children: [
        {name: Flowchart_1001, components: {OrvikFlowchart: {script: {Init: [Wait: 9]}}}},
        {name: Flowchart_1002, components: {OrvikFlowchart: {script: {Other: [Wait: 9]}}}}]})");
    NewRun();
    chart = NarrativeAssets::GetActiveFlowchart("Test");
    const Ref<Flow::Flowchart> first = chart->ExecuteFlowchartById(1001);
    ASSERT_EQ(first->Owner().Name(), "Flowchart_1001");
    EXPECT_EQ(first->ParentFlowchart(), chart);
    EXPECT_TRUE(first->HasExecutingBlocks());
    EXPECT_FALSE(chart->HasExecutingBlocks());
    EXPECT_FALSE(chart->ExecuteFlowchartById(1002)->HasExecutingBlocks()) << "it has no Init";
    EXPECT_FALSE(chart->ExecuteFlowchartById(1003));

    chart->ExecuteBlock("Init");
    chart->StopAllBlocks();
    EXPECT_FALSE(chart->HasExecutingBlocks());
    EXPECT_FALSE(first->HasExecutingBlocks());
}

TEST_F(DialogueTest, TextsTakePrivateAndSavedVariables) {
    Run(R"(variables: {n: 7, open: {value: 1, scope: Public}, loop: "{$loop}",
                       coins: {type: Integer, saved: !var Currency:Currency_0_coins}},
           Init: [SetVariable: coins = 40, SetVariable: coins += 2])");
    const std::string coins = SaveManager::GuidOfPath("Currency:Currency_0_coins").ToString();
    // The value of `loop` is its own placeholder: it is filled in once and not looked up again, so
    // the substitution ends. The public variable and the unknown key come out in square brackets,
    // and braces without a sign are left alone. The saved coins, 40 + 2, are named by their GUID.
    const std::pair<std::string, std::string> cases[]{
        {"{$n} and {$n}", "7 and 7"}, {"{$open}", "[$open]"},    {"{$" + coins + "}", "42"},
        {"{$loop}", "{$loop}"},       {"{%NoKey%}", "[%NoKey]"}, {"{ plain }", "{ plain }"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SubstituteText::SubstituteVariables(text, chart.Get()), expected);
    }
}

TEST_F(DialogueTest, TagsChangeTheScriptButNotTheValuesFilledIntoIt) {
    // The script's own "*" becomes "+" before {$name} is filled in, so the "*" that comes from the
    // variable stays. The other order would give "++".
    WriteChart(R"(variables: {name: "*"}, Init: [OrvikSay: {storyText: "*{$name}", waitForClick: false}])");
    Open(R"(
- {name: Camera, tag: MainCamera, components: {Camera: {}}}
- {name: Stars, components: {CustomTag: {tagStartSymbol: "*", replaceTagStartWith: "+"}}})");
    NarrativeAssets::GetActiveFlowchart("Test")->ExecuteBlock("Init");
    Wait(0.1);
    EXPECT_EQ(Shown(), "+*");
}

TEST_F(DialogueTest, EveryVariantIsDrawn) {
    std::set<std::string> drawn;
    // If both variants are equally likely, 30 draws miss one of them about once in 500 million
    // runs.
    for (int draw = 0; draw < 30; ++draw) {
        drawn.insert(OrvikSay::StoryTextMatch("{-}One\nmore\n{-}Two"));
    }
    EXPECT_THAT(drawn, testing::ElementsAre("One\nmore\n", "Two\n"));
}

TEST_F(DialogueTest, DatesAddAsDurationsAndCompareOnlyAsEarlierOrLater) {
    // A date added counts from 0001-01-01, so 0001-01-02 stands for one day and March 1 becomes
    // March 2.
    Run("variables: {day: {type: DateTime, value: 2027-03-01}}, Init: [SetVariable: day += 0001-01-02]");
    const auto day = chart->FindVariable("day").As<DateTimeVariable>();
    EXPECT_EQ(day->Value(), DateTime(2027, 3, 2));
    EXPECT_TRUE(day->CompareText(Flow::CompareOperator::GreaterThan, "2027-03-01"));
    // Equals is refused with a log entry and gives false even though the two dates are the same.
    EXPECT_FALSE(day->CompareText(Flow::CompareOperator::Equals, "2027-03-02"));
    EXPECT_TRUE(Logged("The Equals comparison operator is not valid."));
}

TEST_F(DialogueTest, TheCheckKnowsTextsCharactersBlocksAndDialogs) {
    WriteChart("Init: [OrvikMenu: {text: A, targetBlock: Gone}, OrvikSay: {character: Nobody}]");
    EXPECT_THAT(Checks::Run().ToString(),
                testing::AllOf(HasSubstr("there is no block Gone"), HasSubstr("StoryflowCharacters/Nobody")));

    // These show only once everything has loaded.
    WriteChart(R"(variables: {b: {type: Boolean, saved: !var Currency:Currency_0_coins}},
                  Init: [OrvikSay: {storyText: "{%No_Such_Key}", setSayDialog: Gone},
                         OrvikMenu: {text: "{$nobody}"}, OrvikConversation: "Nobody: Hi"])");
    const std::string problems = Checks::Run().ToString();
    for (const char* message : {"is of another kind", "there is no text No_Such_Key", "there is no say dialog Gone",
                                "there is no private variable nobody", "there is no character Nobody"}) {
        EXPECT_THAT(problems, HasSubstr(message));
    }
}

} // namespace
