/*
 * Runs play scripts through the interpreter on the toy content and compares their printed text and
 * failure message. Most tests go through Outcome, which joins both into one string, so an exact
 * match also proves that the script did not fail. One test uses a Session directly to see which
 * dropped writes count as faults.
 */
#include "play/Interpreter.h"

#include "framework/save/SaveManager.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::HasSubstr;

namespace {

/// What the script prints, followed by its failure.
std::string Outcome(const std::string& script) {
    std::ostringstream out;
    const auto failure = Play::Interpreter({}, out).Run("option overlay tests/content/toy\n" + script, "test.play");
    return out.str() + failure.value_or("");
}

TEST(PlayScripts, TapWhatTheyNameAndReadWhatIsShown) {
    EXPECT_EQ(Outcome(R"(
expect not shown Secret
tap >SetActive
until 1 text Toy/Secret == Found it
expect count @Button == 2
print field @Button[interactable=true]#2.name
)"),
              "Buried\n");
}

TEST(PlayScripts, ARestartKeepsTheSaveAndAKillOnlyWhatReachedTheDisk) {
    // The 4 outlives a kill that follows at once. The 5 is kept by the restart, while the 6 is
    // killed after one second and lost, so 5 is printed. The 7 has five seconds before its kill
    // and survives.
    EXPECT_EQ(Outcome(R"(
set var Currency:Currency_0_coins 4
kill
expect var Currency:Currency_0_coins == 4
set var Currency:Currency_0_coins 5
restart
set var Currency:Currency_0_coins 6
wait 1
kill
print var Currency:Currency_0_coins
set var Currency:Currency_0_coins 7
wait 5
kill
print var Currency:Currency_0_coins
)"),
              "5\n7\n");
}

TEST(PlayScripts, FailOnAWriteThatTheStoreDropsAndOnAValueOfTheWrongKind) {
    EXPECT_THAT(Outcome("set var Currency:Currency_0_coins lots"), HasSubstr("\"lots\" is no value of the kind Int"));

    Play::Session session({});
    // A write to an empty Guid raises no fault, but one to a name without a variable does.
    Zandoro::SaveManager::SetPersistentVariable(Engine::Guid(), 1);
    EXPECT_NO_THROW(session.ThrowOnFault());
    Zandoro::SaveManager::SetPersistentVariable("Currency", "Gems", 1);
    EXPECT_THROW(session.ThrowOnFault(), Play::ScriptError);
}

TEST(PlayScripts, TellWhatIsDrawnOverWhatAndWhereOnTheScreen) {
    // Lid and Buried overlap at inset 40 and part at 60. Of two numbers, the second is what parts
    // them: 60 0 leaves an overlap, 0 60 does not. Lid fits within Rail only when the check is
    // limited by the word across.
    EXPECT_EQ(Outcome(R"(
expect apart Switch Lid
expect over Lid Buried
expect inside @Image
expect within Toy/Buried Toy/Lid
expect apart Lid Buried inset 60
expect count Toy/* == 4
expect not apart Toy/* Lid
expect not apart Lid Buried inset 40
expect not apart Lid Buried inset 60 0
expect apart Lid Buried inset 0 60
expect not within Toy/Switch Toy/Lid
expect within Toy/Buried Toy/Lid inset 40
expect not within Toy/Buried Toy/Lid inset 60
expect within Toy/Lid Toy/Rail across
expect not within Toy/Lid Toy/Rail
expect not within Toy/Switch Toy/Rail across
print field @Canvas/Lid.name
)"),
              "Lid\n");
    EXPECT_THAT(Outcome("expect apart Lid Buried"), HasSubstr("an overlap of /Toy/Lid at (840, 260)-(1040, 460)"));
    EXPECT_THAT(Outcome("expect over Buried Lid"), HasSubstr("not wholly in front"));
    // A pattern without a match fails even a negated check, so a mistyped path cannot pass
    // unnoticed.
    EXPECT_THAT(Outcome("expect not inside @Canvas/Missing"), HasSubstr("nothing active matches @Canvas/Missing"));
}

TEST(PlayScripts, CountOnlyTheTimeInTheGameAsPlayed) {
    // The minute away adds nothing: played stays below 11 after it, then passes 12 only through
    // further running.
    EXPECT_EQ(Outcome(R"(
wait 10
expect played >= 10
away 60
expect played < 11
until 5 played > 12
)"),
              "");
    EXPECT_THAT(Outcome("wait 2\nexpect played > 3\n"), HasSubstr("test.play:3"));
}

TEST(PlayScripts, FailWithTheLineAndWhatWasFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"until 1 shown Secret", "expected shown Secret, but found no active match"},
        {"expect var Currency:Currency_0_coins < 0", "but found \"0\""},
        {"expect field Lid.nothing != 1", "but found no match"},
        {"tap Buried", "is covered by /Toy/Lid"},
        {"set var Currency:Gems 1", "there is no save variable Currency:Gems"},
        {"expect not shown @Buton", "there is no class Buton"},
        {"expect not text Secret = x", "\"=\" is no comparison"},
        {"wait soon", "expected seconds"},
        {"wait 1 2", "did not expect \"2\""},
        {"dance", "there is no command dance"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(Outcome(line), testing::AllOf(testing::StartsWith("test.play:2: "), HasSubstr(message)));
    }
}

} // namespace
