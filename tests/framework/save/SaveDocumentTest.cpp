/*
 * Checks how the save store turns variables into the text kept under "CollectionN" in the
 * preferences, and how it starts from whatever text it finds there. A write changes the document
 * in memory and leaves it dirty; a timer, the game going away or Serialize then puts the text into
 * the preferences, and Commit writes those to a file while keeping the one before as
 * preferences.previous.json. Most tests write something, call Kill to begin again from what was
 * stored, and read the variables back. The old format under "Collection" is migrated on the way.
 */
#include "framework/save/SaveDocument.h"

#include "engine/core/Text.h"
#include "framework/save/SaveTest.h"

#include <nlohmann/json.hpp>

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;
using namespace testing;

// Keys and values are matched by position. Wallet:Gold leads to Kinds:Int, while Retired is
// declared without a new variable, so its value is dropped.
constexpr std::string_view oldDeclarations = R"(
asset: OldSave
DataBase:
  m_keys: [Wallet]
  m_values:
    - Collection:
        m_keys: [Gold, Retired]
        m_values: [{idData: !var Kinds:Int}, {idData: none}]
)";

// Each list called "Short" has a key without a value at its position, and "Gone" and "Silver"
// aren't declared. That leaves Gold with its 40 as the one value to carry over, whatever its
// "Type" holds.
constexpr std::string_view oldSave = R"({"DataBase": {"m_keys": ["Gone", "Wallet", "Short"], "m_values": [
    {"Collection": {"m_keys": ["A"], "m_values": [{"defaultData": "1"}]}},
    {"Collection": {"m_keys": ["Retired", "Silver", "Gold", "Short"], "m_values": [
        {"Type": "odd", "defaultData": "2"}, {"defaultData": "3"}, {"Type": 0, "defaultData": "40"}]}}]}})";

/// Writes as it hears that the game is going away, as the session manager does.
struct LastWriter final : Component {
    // 10 here and 20 below tell which of the two calls made the last write.
    void OnFocus(bool) override { SaveManager::SetPersistentVariable("Kinds:Int", 10); }
    void OnQuit() override { SaveManager::SetPersistentVariable("Kinds:Int", 20); }
};

TEST_F(SaveTest, TheDocumentListsRecordsInTheOrderOfTheirFirstWrites) {
    SaveManager::Initialize();
    // A first start stores an empty list straight away and has nothing left to save.
    EXPECT_EQ(SavedText(), "[]");
    EXPECT_FALSE(SaveManager::Document().IsDirty());

    SaveManager::SetPersistentVariable("Kinds:String", "first");
    SaveManager::SetPersistentVariable("Kinds:Int", 1);
    // The second write to String changes its record in place, so it stays ahead of Int. Quotes and
    // the line break are escaped in the saved text, but é and the slash are not.
    SaveManager::SetPersistentVariable("Kinds:String", "\"é/\"\n");
    SaveManager::Serialize();
    EXPECT_EQ(SavedText(), R"([{"value":"\"é/\"\n","IdVariable":"aaaaaaaa-0000-0000-0000-000000000002"},)"
                           R"({"value":"1","IdVariable":"aaaaaaaa-0000-0000-0000-000000000001"}])");
}

TEST_F(SaveTest, ABurstOfWritesIsSavedThreeSecondsAfterItsLast) {
    // Each write starts the three seconds again. The writes fall at 1 s to 5 s, so the save comes
    // at 8 s, before the ten-second limit that counts from the first.
    for (int value = 1; value <= 5; ++value) {
        clock.Advance(TimeSpan::FromSeconds(1));
        SaveManager::SetPersistentVariable(intGuid, value);
    }
    clock.Advance(TimeSpan::FromMilliseconds(2999));
    // The backup is the text saved so far, without the pending writes.
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");
    clock.Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(SaveManager::MakeBackup(), DocumentWithInt("5"));
}

TEST_F(SaveTest, SteadyWritesAreStillSavedTenSecondsAfterTheFirst) {
    for (int value = 1; value <= 25; ++value) {
        // Writes a second apart leave no quiet three seconds, so only the limit can save. Value 1
        // is written at 0 s and value 10 at 9 s, so the save at 10 s holds 10; value 11 then
        // starts the next ten seconds.
        SaveManager::SetPersistentVariable(intGuid, value);
        clock.Advance(TimeSpan::FromSeconds(1));
        // Saved at 10 s and 20 s, each time with what was written last: never more than ten seconds behind.
        const int saved = value / 10 * 10;
        EXPECT_EQ(SaveManager::MakeBackup(), saved == 0 ? "[]" : DocumentWithInt(std::to_string(saved))) << value;
    }
}

TEST_F(SaveTest, AWriteMadeWhileTheGameGoesAwayIsThereAtTheNextStart) {
    Register<LastWriter>();
    // The value that each way of leaving must have saved. FallBehind makes the writer write
    // nothing, so the 1 stays; for the other two the save has to come after the components were
    // told, or their 10 or 20 would be lost.
    const std::pair<void (Application::*)(), int> cases[] = {
        {&Application::FallBehind, 1}, {&Application::Minimize, 10}, {&Application::Shutdown, 20}};
    for (const auto& [goAway, value] : cases) {
        Kill();
        Open("- {name: Writer, components: {LastWriter: }}");
        SaveManager::SetPersistentVariable(intGuid, 1);
        std::invoke(goAway, *application);
        Kill();
        EXPECT_EQ(Variable("Int").GetValue<int>(), value);
    }
    // With nothing new to save, the saved text is left alone.
    Preferences::SetString("CollectionN", "untouched");
    for (const auto& [goAway, value] : cases) {
        std::invoke(goAway, *application);
    }
    EXPECT_EQ(SavedText(), "untouched");
}

TEST_F(SaveTest, ADocumentFromAnotherVersionKeepsWhatMakesSense) {
    // Entries that aren't records, or have no readable GUID, are dropped. A GUID counts the same
    // in capitals, so the 5 and the 6 are one record, which keeps its first place and its last
    // value. The undeclared GUID is kept as it is.
    Preferences::SetString("CollectionN", R"([7, null, {"value": "1"}, {"IdVariable": "x", "value": "1"},
        {"IdVariable": "AAAAAAAA-0000-0000-0000-000000000001", "value": "5", "extra": []},
        {"IdVariable": "bbbbbbbb-0000-0000-0000-000000000000", "value": "undeclared"},
        {"IdVariable": "aaaaaaaa-0000-0000-0000-000000000002", "value": null},
        {"IdVariable": "aaaaaaaa-0000-0000-0000-000000000001", "value": "6"}])");
    // A null value counts as not set, so the declared text is read, yet the record is written back
    // with its null.
    EXPECT_EQ(Variable("String").Value(), "hello");
    SaveManager::Serialize();
    EXPECT_EQ(SavedText(), R"([{"value":"6","IdVariable":"aaaaaaaa-0000-0000-0000-000000000001"},)"
                           R"({"value":"undeclared","IdVariable":"bbbbbbbb-0000-0000-0000-000000000000"},)"
                           R"({"value":null,"IdVariable":"aaaaaaaa-0000-0000-0000-000000000002"}])");
}

TEST_F(SaveTest, TheStoreStartsOnAnyTextAndKeepsACopyOfWhatItCannotRead) {
    // The deeply nested text would exhaust the stack of a reader that calls itself for each
    // bracket, and the last text is a byte that UTF-8 doesn't allow.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string(100'000, '[') + std::string(100'000, ']'),
          std::string("[{\"val"), std::string("{}"), std::string("\xff")}) {
        NewRun();
        Write("SaveManager/Collections.yaml", oldDeclarations);
        Preferences::SetString("CollectionN", text);
        // The same text lies under the old key as well, so the migration has to cope with it too.
        Preferences::SetString("Collection", text);
        EXPECT_EQ(Variable("Int").Value(), "3");
        // Starting and reading leave the unreadable text where it was.
        EXPECT_EQ(SavedText(), text);
        EXPECT_EQ(SaveManager::OldSaveBackup(), text);

        const std::filesystem::directory_iterator copy(Files::DataFolder());
        // A folder without a file gives nullopt, which differs even from the empty text, so a copy
        // is expected for that one too.
        EXPECT_EQ(copy == end(copy) ? std::nullopt : Files::Read(*copy), text);
    }
    EXPECT_TRUE(Logged("is not a list of values"));
}

TEST_F(SaveTest, ASaveThatIsNotTheStoresDocumentGivesWayToThePreviousGoodOne) {
    const std::string guid = intGuid.ToString();
    const std::string record = fmt::format(R"({{"value":"40","IdVariable":"{}"}})", guid);
    // Each shape departs from a list of records with a GUID and a text value: wrong entries, a
    // wrong or missing member, a bad record beside a good one, too many brackets or none. A single
    // departure makes the store refuse the whole text, even where a good record could be picked
    // out of it.
    const std::string shapes[] = {
        "",
        "[1,2,3]",
        R"(["40"])",
        fmt::format(R"([{{"value":"40","IdVariable":7}}])", guid),
        fmt::format(R"([{{"value":40,"IdVariable":"{}"}}])", guid),
        fmt::format(R"([{{"value":{{"coins":"40"}},"IdVariable":"{}"}}])", guid),
        fmt::format(R"([{{"IdVariable":"{}"}}])", guid),
        fmt::format(R"([{},{{"value":"1","IdVariable":"not a guid"}}])", record),
        "[[" + record + "]]",
        std::string(10'000, '[') + record + std::string(10'000, ']'),
        record,
    };
    for (const std::string& shape : shapes) {
        SCOPED_TRACE(shape);
        const std::filesystem::path folder = data.Path();
        Preferences::Abandon();
        // An empty folder for each shape, so that no copy or previous file of the last round can
        // answer for this one.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove(entry);
        }
        Kill();
        SaveManager::SetPersistentVariable(intGuid, 40);
        SaveManager::Serialize();
        // The first commit writes a good file with 40. The second one, below, makes it the
        // previous file and puts the shape into the current one.
        ASSERT_TRUE(Preferences::Commit());
        Preferences::SetString("CollectionN", shape);
        ASSERT_TRUE(Preferences::Commit());

        Kill();
        EXPECT_EQ(Variable("Int").Value(), "40");
        // The copy is named after the first eight digits of the text's MD5, so different texts get
        // files of their own.
        EXPECT_EQ(Files::Read(folder / fmt::format("CollectionN-{}.txt", Text::Md5(shape).substr(0, 8))), shape);

        // Two saves later the file that held the coins is still there, and so are they.
        for (int save = 41; save <= 42; ++save) {
            SaveManager::SetPersistentVariable(intGuid, save);
            SaveManager::Serialize();
            ASSERT_TRUE(Preferences::Commit());
        }
        // Plain rotation would leave 41 in the previous file after these two commits, so the good
        // file has to be held back from it. The quotes are escaped because the document is itself
        // a text within JSON.
        EXPECT_THAT(Files::Read(folder / "preferences.previous.json").value_or(""), HasSubstr(R"(\"40\")"));
        Kill();
        EXPECT_EQ(Variable("Int").Value(), "42");
    }
    EXPECT_TRUE(Logged("goes on from the save of the previous good file"));
}

TEST_F(SaveTest, ASaveWhoseRecordsCarryMembersOfAnotherVersionIsPlayedAsItStands) {
    // Members beside "IdVariable" and "value" are passed over whatever they hold, however deep, and are not written
    // back; the save is the store's own, so it is played, and nothing is set aside.
    const std::string guid = intGuid.ToString();
    // The last one nests 200 lists, deep but well formed.
    const std::string extras[] = {R"("since":[])", R"("since":"2.0")", R"("since":{"build":{"of":[2,{"at":"2027"}]}})",
                                  std::string(R"("since":)") + std::string(200, '[') + std::string(200, ']')};
    for (const std::string& extra : extras) {
        SCOPED_TRACE(extra);
        const std::filesystem::path folder = data.Path();
        Preferences::Abandon();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove(entry);
        }
        Kill();
        SaveManager::SetPersistentVariable(intGuid, 40);
        SaveManager::Serialize();
        ASSERT_TRUE(Preferences::Commit());
        // The extra member stands first, so it has to be passed over before the value and the GUID
        // are reached. The value is 41 because the previous file holds 40, which tells the two
        // apart.
        Preferences::SetString("CollectionN", fmt::format(R"([{{{},"value":"41","IdVariable":"{}"}}])", extra, guid));
        ASSERT_TRUE(Preferences::Commit());

        Kill();
        EXPECT_EQ(Variable("Int").Value(), "41");
        SaveManager::Serialize();
        // The record is written back without the extra member.
        EXPECT_EQ(SavedText(), DocumentWithInt("41"));
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("CollectionN-"))) << "nothing set aside";
        }
    }
    EXPECT_FALSE(Logged("goes on from the save of the previous good file"));
}

TEST_F(SaveTest, AFileReadWithoutItsSaveTextGivesWayToThePreviousGoodOne) {
    // The save text as a value of another kind, or no save text at all, in a file that is whole: each refused or
    // missing alone, which read as a new player's unless the store asks the file before.
    const std::optional<nlohmann::json> shapes[] = {
        nlohmann::json(nullptr),
        nlohmann::json(5),
        nlohmann::json::parse(R"({"a": 1})"),
        nlohmann::json::parse(DocumentWithInt("1")),
        std::nullopt,
    };
    const std::filesystem::path folder = data.Path();
    for (const std::optional<nlohmann::json>& shape : shapes) {
        SCOPED_TRACE(shape ? shape->dump() : "no save text");
        Preferences::Abandon();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove(entry);
        }
        Kill();
        SaveManager::SetPersistentVariable(intGuid, 40);
        SaveManager::Serialize();
        ASSERT_TRUE(Preferences::Commit());
        // An unrelated change makes the file that holds 40 the previous one as well, so there is
        // something to go on from.
        Preferences::SetInt("Other", 1);
        ASSERT_TRUE(Preferences::Commit());
        // The file is edited directly because SetString could only store a text. This has to come
        // after the last commit, which would write over it, and before Kill, which makes the game
        // read it.
        nlohmann::json file = nlohmann::json::parse(Files::Read(folder / "preferences.json").value_or(""));
        // The two branches have different types, so both are cast to void.
        shape ? void(file["texts"]["CollectionN"] = *shape) : void(file["texts"].erase("CollectionN"));
        ASSERT_TRUE(Files::Replace(folder / "preferences.json", file.dump()));

        Kill();
        EXPECT_EQ(Variable("Int").Value(), "40");
        // Two saves and a start later the file that held the coins is still there, and so are they.
        for (int save = 41; save <= 42; ++save) {
            SaveManager::SetPersistentVariable(intGuid, save);
            SaveManager::Serialize();
            ASSERT_TRUE(Preferences::Commit());
        }
        EXPECT_THAT(Files::Read(folder / "preferences.previous.json").value_or(""), HasSubstr(R"(\"40\")"));
        Kill();
        EXPECT_EQ(Variable("Int").Value(), "42");
    }
    EXPECT_TRUE(Logged("hold no save text that the game can read"));
}

TEST_F(SaveTest, ANewPlayersFileWithoutASaveTextStartsANewGame) {
    // Nothing to go on from: neither a first start, nor a file whose previous one has no save either.
    Kill();
    EXPECT_EQ(Variable("Int").Value(), "3");
    // The commit below writes a file without a save. The one after it, for an unrelated key, makes
    // that the previous file, so neither of the two has a save.
    Preferences::DeleteKey("CollectionN");
    ASSERT_TRUE(Preferences::Commit());
    Preferences::SetInt("Other", 1);
    ASSERT_TRUE(Preferences::Commit());
    Kill();
    EXPECT_EQ(Variable("Int").Value(), "3");
    // A player without a save anywhere is new, so no loss is reported.
    EXPECT_FALSE(Logged("hold no save text"));
}

TEST_F(SaveTest, WithNoPreviousSaveToPlayTheLogSaysWhy) {
    const std::filesystem::path previous = data.Path() / "preferences.previous.json";
    // The text of the previous file and the reason the log must give. An empty text means that
    // there is no such file; the others are cut short, whole but without a save, and with a save
    // that is refused in its turn.
    const std::pair<std::string, std::string> previousFiles[] = {
        {"", "there is no previous good file"},
        {R"({"ints": )", "the previous good file cannot be read"},
        {R"({"ints": {}, "floats": {}, "texts": {}})", "the previous good file holds no CollectionN"},
        {R"({"ints": {}, "floats": {}, "texts": {"CollectionN": "[1]"}})",
         "its save is not the store's document either"},
    };
    for (const auto& [text, why] : previousFiles) {
        SCOPED_TRACE(why);
        Kill();
        Preferences::SetString("CollectionN", "[1,2,3]");
        ASSERT_TRUE(Preferences::Commit());
        // The commit may have left a previous file of its own, which would be played instead.
        std::filesystem::remove(previous);
        if (!text.empty()) {
            ASSERT_TRUE(Files::Replace(previous, text));
        }
        Kill();
        // With nothing to go back to, the declared 3 is read.
        EXPECT_EQ(Variable("Int").Value(), "3");
        EXPECT_TRUE(Logged(why));
    }
}

TEST_F(SaveTest, AnOldSaveIsMigratedOnceAndSurvivesAKillRightAfter) {
    Kill();
    Preferences::SetString("Collection", oldSave);
    EXPECT_TRUE(SaveManager::CheckCollection()) << "without the old declarations it waits";
    // With no backup this must leave the old save alone, rather than replace it with nothing.
    SaveManager::RestoreOldSave();
    EXPECT_EQ(SaveManager::OldSavePlayerPref(), oldSave) << "there was no backup to put in its place";

    Write("SaveManager/Collections.yaml", oldDeclarations);
    // Now that the declarations are there, starting the collection again migrates the old save.
    // The values without a place are logged and passed over.
    SaveManager::RestartCollection();
    EXPECT_TRUE(SaveManager::Document().IsDirty());
    EXPECT_TRUE(Logged(R"(The Collection "Gone:A" don't exist in NewCollection File (Or not parse Guid assigned))"));
    EXPECT_TRUE(Logged(R"(The Variable "Wallet:Silver" don't)"));
    Kill();
    EXPECT_EQ(SavedText(), DocumentWithInt("40"));
    // The old key is removed, so a later start doesn't migrate again over newer values.
    EXPECT_FALSE(Preferences::HasKey("Collection"));

    SaveManager::SetPersistentVariable(intGuid, 41);
    SaveManager::Serialize();
    // Puts the backup back under the old key. The next start migrates it again, so its 40 wins
    // over the 41 that was just saved.
    SaveManager::RestoreOldSave();
    Kill();
    EXPECT_EQ(Variable("Int").Value(), "40");
}

TEST_F(SaveTest, ARestoredBackupIsNotUndoneByAPendingSave) {
    Kill();
    // Leaves a save pending. The restore has to drop it, or the 1 would be written over the 99
    // later, at the quit that the restore asks for at the latest.
    SaveManager::SetPersistentVariable(intGuid, 1);
    SaveManager::RestoreBackup(DocumentWithInt("99"));
    EXPECT_FALSE(SaveManager::Document().IsDirty());
    EXPECT_EQ(Variable("Int").Value(), "99");
    EXPECT_TRUE(Application::IsQuitRequested());
    Kill();
    EXPECT_EQ(Variable("Int").Value(), "99");
}

} // namespace
} // namespace Kestrune::ZovodUzevodivo
