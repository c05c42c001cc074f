#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceFile.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/core/VirtualClock.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Fails one operation, counted from when `failAt` is set, or every one while `full`; a failing write leaves half its
/// bytes behind.
class FailingDisk final : public Disk {
public:
    void Write(const fs::path& file, std::string_view bytes) override {
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        Step();
        Disk::Write(file, bytes);
    }
    void Sync(const fs::path&) override { Step(); }
    void Rename(const fs::path& from, const fs::path& to) override {
        Step();
        Disk::Rename(from, to);
    }
    /// Fails as a removal does for what is not the game's to remove, which root could remove.
    void Remove(const fs::path& path) override {
        if (stuck && exists(symlink_status(path))) {
            throw std::system_error(std::make_error_code(std::errc::permission_denied));
        }
        Disk::Remove(path);
    }

    int failAt = 0;
    bool full = false;
    bool stuck = false;
    /// When each failure came, on the device's clock.
    std::vector<DateTime> failures;

private:
    void Step() {
        if (--failAt == 0 || full) {
            failures.push_back(Clock::Current().UtcNow());
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
    }
};

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        RunLocalBase::EndAll();
        Clock::Install(&clock);
        Preferences::Open(folder.Path(), disk);
    }
    ~PreferencesTest() override {
        RunLocalBase::EndAll();
        Log::SetSink(outerSink);
    }

    void KillAndStartAgain() {
        Preferences::Abandon();
        RunLocalBase::EndAll();
        Preferences::Open(folder.Path(), disk);
    }

    static std::string Padding(int state) { return std::string(20'000, static_cast<char>('a' + state % 26)); }
    static bool Save(int state) {
        Preferences::SetInt("state", state);
        Preferences::SetString("padding", Padding(state));
        return Preferences::Commit();
    }
    /// The number of the state that is loaded, or -1 when it is not whole.
    static int WholeState() {
        const int state = Preferences::GetInt("state");
        return Preferences::GetString("padding") == Padding(state) ? state : -1;
    }

    Files::TemporaryFolder folder;
    VirtualClock clock;
    FailingDisk disk;
    std::string log;
    Log::Sink outerSink = Log::SetSink([this](Log::Level, std::string_view text) { log += text; });
};

TEST_F(PreferencesTest, ValuesKeepTheirKindFromRunToRun) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 1.0F / 3);
    // The file holds finite numbers only, so an infinity never goes in.
    Preferences::SetFloat("endless", std::numeric_limits<float>::infinity());
    Preferences::SetString("text", "\"猫\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    RunLocalBase::EndAll();
    Preferences::Open(folder.Path());

    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("float", "int", "text"));
    EXPECT_THAT(log, testing::HasSubstr("cannot hold Infinity"));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 1.0F / 3);
    EXPECT_EQ(Preferences::GetString("text"), "\"猫\"\n");
    EXPECT_EQ(Preferences::GetInt("text", 99), 99);
}

TEST_F(PreferencesTest, AChangeIsOnDiskWithinASecondEvenWhileOthersKeepComing) {
    Preferences::SetInt("lost", 1);
    KillAndStartAgain();
    EXPECT_FALSE(Preferences::HasKey("lost"));

    for (int tenth = 1; tenth <= 10; ++tenth) {
        Preferences::SetInt("count", tenth);
        clock.Advance(TimeSpan::FromSeconds(0.1));
    }
    KillAndStartAgain();
    EXPECT_GE(Preferences::GetInt("count"), 1);
}

TEST_F(PreferencesTest, HeldChangesReachTheDiskOnlyAfterTheRelease) {
    // So do the writes of others into the folder, in their order, and those of a run that ends held are dropped.
    std::vector<std::string> written;
    const auto write = [&](std::string name) {
        Preferences::WriteWhenReleased([&written, name] { written.push_back(name); });
    };
    Preferences::Hold();
    Preferences::SetInt("launches", 1);
    write("refused");
    clock.Advance(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(Preferences::Commit());
    RunLocalBase::EndAll();
    Preferences::Open(folder.Path(), disk);
    EXPECT_FALSE(Preferences::HasKey("launches")) << "a held change was written";

    Preferences::Hold();
    Preferences::SetInt("launches", 2);
    write("first");
    write("second");
    EXPECT_THAT(written, testing::IsEmpty());
    Preferences::Release();
    write("after");
    EXPECT_THAT(written, testing::ElementsAre("first", "second", "after"));
    clock.Advance(TimeSpan::FromSeconds(1));
    KillAndStartAgain();
    EXPECT_EQ(Preferences::GetInt("launches"), 2);

    Preferences::Hold();
    write("abandoned");
    Preferences::Abandon();
    Preferences::Release();
    EXPECT_THAT(written, testing::ElementsAre("first", "second", "after"));
}

TEST_F(PreferencesTest, AnyFailingOperationLeavesAWholeStateAndIsRetried) {
    constexpr int operationsInASave = 5;
    for (int operation = 1; operation <= operationsInASave; ++operation) {
        SCOPED_TRACE(operation);
        ASSERT_TRUE(Save(1));
        disk.failAt = operation;
        EXPECT_FALSE(Save(2));
        KillAndStartAgain();
        EXPECT_THAT(WholeState(), testing::AnyOf(1, 2));

        disk.failAt = operation;
        Save(3);
        clock.Advance(TimeSpan::FromSeconds(10));
        KillAndStartAgain();
        EXPECT_EQ(WholeState(), 3);
    }
    disk.failAt = operationsInASave + 1;
    EXPECT_TRUE(Save(4)) << "a save has an operation that was not failed above";
    EXPECT_THAT(log, testing::HasSubstr("No space left"));
}

TEST_F(PreferencesTest, OnAFullDiskTheRetriesThinOutAndTheFailureShowsUntilAWriteGetsThrough) {
    ASSERT_TRUE(Save(1));
    disk.full = true;
    Preferences::SetInt("state", 2);
    // An hour on a full disk, as a game left minimised there.
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(Preferences::IsFailing());
    ASSERT_GE(disk.failures.size(), 3U);
    EXPECT_LE(disk.failures.size(), 100U);
    for (std::size_t i = 2; i < disk.failures.size(); ++i) {
        EXPECT_GE(disk.failures[i] - disk.failures[i - 1], disk.failures[i - 1] - disk.failures[i - 2]) << i;
    }

    disk.full = false;
    clock.Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Preferences::IsFailing());
    // Once a write got through, a new failure is retried as soon as the first one ever was.
    disk.full = true;
    const std::size_t before = disk.failures.size();
    Preferences::SetInt("state", 3);
    clock.Advance(TimeSpan::FromSeconds(6));
    EXPECT_EQ(disk.failures.size(), before + 2);
    disk.full = false;
    clock.Advance(TimeSpan::FromMinutes(1));
    KillAndStartAgain();
    EXPECT_EQ(Preferences::GetInt("state"), 3);
}

TEST_F(PreferencesTest, AGameMinimisedOnAFullDiskWaitsForItsRetriesAndStillTriesAsItQuits) {
    ASSERT_TRUE(Save(1));
    disk.full = true;
    Preferences::SetInt("state", 2);
    // Each time it is minimised the game saves twice, for the focus that it loses and for its pause; a player who
    // looks in now and then minimises it over and over.
    for (int minimised = 0; minimised < 30; ++minimised) {
        EXPECT_FALSE(Preferences::Commit());
        EXPECT_FALSE(Preferences::Commit());
        clock.Advance(TimeSpan::FromSeconds(2));
    }
    ASSERT_GE(disk.failures.size(), 3U);
    for (std::size_t i = 1; i < disk.failures.size(); ++i) {
        EXPECT_GT(disk.failures[i], disk.failures[i - 1]) << "the disk was tried twice at once";
        EXPECT_GE(disk.failures[i] - disk.failures[i - 1], disk.failures[1] - disk.failures[0]) << i;
    }

    // Room comes back just as the player quits, long before the next retry: the quit's save is tried all the same.
    disk.full = false;
    RunLocalBase::EndAll();
    Preferences::Open(folder.Path(), disk);
    EXPECT_EQ(Preferences::GetInt("state"), 2);
}

TEST_F(PreferencesTest, ATemporaryFileLeftByACrashNeverBlocksASave) {
    // Whatever lies under the name, even what cannot be opened for writing; and what a link points to stays as it is.
    const fs::path stale = folder.Path() / "preferences.json.new";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    ASSERT_TRUE(Files::Replace(elsewhere, "someone else's"));
    const std::pair<const char*, std::function<void()>> leftovers[] = {
        {"an empty folder", [&] { fs::create_directory(stale); }},
        {"a folder with files", [&] { ASSERT_TRUE(Files::Replace(stale / "inner" / "file", "half")); }},
        {"a read-only file",
         [&] {
             ASSERT_TRUE(Files::Replace(stale, "half"));
             fs::permissions(stale, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
        {"a link", [&] { fs::create_symlink(elsewhere, stale); }},
        // As a folder that is not the game's own holding a file: it stays, twice over, and the file is written beside.
        {"what cannot be removed",
         [&] {
             ASSERT_TRUE(Files::Replace(stale / "file", "half"));
             disk.stuck = true;
         }},
    };
    int state = 0;
    for (const auto& [name, leave] : leftovers) {
        SCOPED_TRACE(name);
        leave();
        EXPECT_TRUE(Save(++state));
        EXPECT_TRUE(Save(++state));
        KillAndStartAgain();
        EXPECT_EQ(WholeState(), state);
        EXPECT_EQ(fs::exists(fs::symlink_status(stale)), disk.stuck);
    }
    EXPECT_EQ(Files::Read(elsewhere), "someone else's");
    EXPECT_EQ(Files::Read(stale / "file"), "half");
    EXPECT_THAT(log, testing::HasSubstr("cannot be removed (Permission denied)"));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("preferences.json.new-")) << "left " << entry.path();
    }
}

TEST_F(PreferencesTest, AFileThatIsALinkIsSavedWhereItPointsAndStaysALink) {
    const fs::path file = folder.Path() / "preferences.json";
    const fs::path previous = folder.Path() / "preferences.previous.json";
    const fs::path target = folder.Path() / "kept" / "mine.json";
    ASSERT_TRUE(Save(1));
    fs::create_directory(target.parent_path());
    fs::rename(file, target);
    fs::create_symlink("kept/mine.json", file);
    const std::optional<std::string> first = Files::Read(target);
    ASSERT_TRUE(Save(2));
    KillAndStartAgain();
    EXPECT_EQ(WholeState(), 2);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_NE(Files::Read(target).value_or("").find(Padding(2)), std::string::npos) << "the target was not saved";
    // The previous good file is a copy of what the link pointed to, and the link's own folder holds it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(previous)));
    EXPECT_TRUE(Files::Read(previous) == first) << "the previous file is not what the link pointed to";
}

TEST_F(PreferencesTest, ALinkOrAPreviousFileInAnyStateNeverBlocksASaveNorLosesOne) {
    // Each start has a good state 1 saved and 2 in use, and the file in use linked to kept/mine.json, unless the row
    // says otherwise; then `spoil` leaves one state on the disk, and the game starts again on it and saves twice. Or,
    // for a row with a refusal, the start is refused, and nothing in the folder changes.
    const fs::path file = folder.Path() / "preferences.json";
    const fs::path previous = folder.Path() / "preferences.previous.json";
    const fs::path target = folder.Path() / "kept" / "mine.json";
    const fs::path copy = previous.string() + ".new";
    const fs::path loop = folder.Path() / "loop";
    struct Row {
        const char* state;
        bool linked;
        std::function<void()> spoil;
        /// The state that the start finds.
        int found;
        /// When the start is refused, what the refusal says; then nothing is changed.
        const char* refusal = nullptr;
        /// Whether the spoilt state is one only for a player who is not root.
        bool rootReads = false;
    };
    const Row rows[] = {
        {"a link whose file is missing", true, [&] { fs::remove(target); }, 1},
        {"a link to a file that cannot be read", true, [&] { ASSERT_TRUE(Files::Replace(target, "{\"ints\": ")); }, 1},
        {"a link to a folder", true,
         [&] {
             fs::remove(target);
             ASSERT_TRUE(Files::Replace(target / "file", "someone else's"));
         },
         0, "mine.json, which is a folder, not a file"},
        {"a link to a file that the player may not read", true, [&] { fs::permissions(target, fs::perms::none); }, 0,
         "mine.json, which cannot be read (Permission denied)", true},
        {"a loop of links", false,
         [&] {
             fs::rename(file, target);
             fs::create_symlink("loop", file);
             fs::create_symlink("preferences.json", loop);
         },
         0, "preferences.json is a loop of links"},
        {"a link, with what cannot be removed under the previous copy's name", true,
         [&] {
             ASSERT_TRUE(Files::Replace(previous.string() + ".new/file", "half"));
             disk.stuck = true;
         },
         2},
        {"an empty folder under the previous file's name", false,
         [&] {
             fs::remove(previous);
             fs::create_directory(previous);
         },
         2},
        {"a folder with a file under the previous file's name", false,
         [&] {
             fs::remove(previous);
             ASSERT_TRUE(Files::Replace(previous / "file", "someone else's"));
         },
         2},
        {"a link, with a folder with a file under the previous file's name", true,
         [&] {
             fs::remove(previous);
             ASSERT_TRUE(Files::Replace(previous / "file", "someone else's"));
         },
         2},
    };
    // What the folder holds, each file with what it holds or where it links to.
    const auto contents = [&] {
        std::map<fs::path, std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
            found[entry.path()] = entry.is_symlink()        ? "-> " + fs::read_symlink(entry).string()
                                  : entry.is_regular_file() ? Files::Read(entry).value_or("unreadable")
                                                            : "folder";
        }
        return found;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Preferences::Abandon();
        disk.stuck = false;
        if (exists(target)) {
            fs::permissions(target, fs::perms::owner_all);
        }
        for (const fs::path& path : {file, previous, copy, target.parent_path(), loop}) {
            fs::remove_all(path);
        }
        KillAndStartAgain();
        ASSERT_TRUE(Save(1));
        ASSERT_TRUE(Save(2));
        if (row.linked || row.refusal) {
            fs::create_directory(target.parent_path());
        }
        if (row.linked) {
            fs::rename(file, target);
            fs::create_symlink("kept/mine.json", file);
        }
        row.spoil();
        if (row.refusal) {
            if (row.rootReads && geteuid() == 0) {
                continue;
            }
            const auto before = contents();
            Preferences::Abandon();
            RunLocalBase::EndAll();
            EXPECT_THAT([&] { Preferences::Open(folder.Path(), disk); },
                        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                            testing::StartsWith("The save cannot be kept in " + folder.Path().string() + ": "),
                            testing::HasSubstr(row.refusal))));
            EXPECT_EQ(contents(), before);
            continue;
        }
        const bool staleCopy = exists(fs::symlink_status(copy));
        KillAndStartAgain();
        EXPECT_EQ(WholeState(), row.found);
        EXPECT_TRUE(Save(3));
        EXPECT_TRUE(Save(4));
        KillAndStartAgain();
        EXPECT_EQ(WholeState(), 4);
        EXPECT_EQ(fs::is_symlink(file), row.linked) << "the link was not kept";
        if (row.linked) {
            EXPECT_NE(Files::Read(target).value_or("").find(Padding(4)), std::string::npos)
                << "the target was not saved";
        }
        // A copy for the previous file that could not take its name is not left beside the save.
        EXPECT_EQ(exists(fs::symlink_status(copy)), staleCopy);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_THAT(entry.path().filename().string(),
                        testing::Not(testing::StartsWith(copy.filename().string() + "-")));
        }
    }
    // What could not be read is kept; and the folder that was not the game's, with what it holds.
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.damaged.json"), "{\"ints\": ");
    EXPECT_EQ(Files::Read(previous / "file"), "someone else's");
    EXPECT_THAT(log, testing::HasSubstr("cannot be replaced"));
}

TEST_F(PreferencesTest, KillingAWriterAtAnyMomentLeavesAWholeState) {
    std::minstd_rand random(1);
    int latest = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // It stops after its first save, so that however slow the machine is, the kill finds it at work.
            Save(++latest);
            raise(SIGSTOP);
            while (Save(++latest)) {
            }
            _exit(1);
        }
        waitpid(writer, nullptr, WUNTRACED);
        kill(writer, SIGCONT);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        KillAndStartAgain();
        ASSERT_GT(WholeState(), latest);
        latest = WholeState();
    }
    EXPECT_EQ(log, "");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    const fs::path file = folder.Path() / "preferences.json";
    ASSERT_TRUE(Save(1));
    const std::string good = Files::Read(file).value_or("");
    for (const std::string& damage : std::vector<std::string>{good.substr(0, good.size() - 1), "", "\xff\x01", "{}"}) {
        ASSERT_TRUE(Save(2));
        ASSERT_TRUE(Files::Replace(file, damage));
        const fs::path aside = Files::FreeName(folder.Path() / "preferences.damaged.json");
        KillAndStartAgain();
        EXPECT_EQ(WholeState(), 1);
        EXPECT_EQ(Files::Read(aside), damage);
    }
}

TEST_F(PreferencesTest, AValueBeyondWhatItsKindHoldsIsRefusedAloneAndNeverWrapped) {
    const fs::path file = folder.Path() / "preferences.json";
    const fs::path previous = folder.Path() / "preferences.previous.json";
    Preferences::SetFloat("half", 0.5F);
    ASSERT_TRUE(Save(1));
    // With the reason that the log gives.
    const std::tuple<std::string, std::string, std::string> refused[] = {
        {"ints", "99999999999", "which no int holds"},
        {"ints", "-2147483649", "which no int holds"},
        {"ints", "1e40", "which no int holds"},
        {"ints", "2.5", "which no int holds"},
        {"ints", "\"7\"", "which no int holds"},
        {"floats", "\"1e40\"", "which is no finite float"},
        {"floats", "\"NaN\"", "which is no finite float"},
        {"floats", "\"inf\"", "which is no finite float"},
        {"floats", "\"0,5\"", "which is no finite float"},
        {"floats", "\"1,500\"", "which is no finite float"},
        {"floats", "0.5", "a number where a float's text is expected"},
        {"texts", "7", "\"odd\" is 7"},
    };
    for (const bool withPrevious : {true, false}) {
        for (const auto& [section, value, reason] : refused) {
            SCOPED_TRACE(section + " " + value + (withPrevious ? " with" : " without") + " a previous file");
            ASSERT_TRUE(Save(2));
            std::string text = Files::Read(file).value_or("");
            text.insert(text.find('{', text.find('"' + section + '"')) + 1, "\"odd\": " + value + ",");
            ASSERT_TRUE(Files::Replace(file, text));
            if (!withPrevious) {
                fs::remove(previous);
            }
            const fs::path aside = Files::FreeName(folder.Path() / "preferences.damaged.json");
            log.clear();
            KillAndStartAgain();
            // Every other value is read back, the padding that stands for the save text among them.
            EXPECT_EQ(WholeState(), 2);
            EXPECT_EQ(Preferences::GetFloat("half"), 0.5F);
            EXPECT_FALSE(Preferences::HasKey("odd"));
            EXPECT_EQ(Preferences::GetInt("odd", -1), -1);
            EXPECT_EQ(Files::Read(aside), text);
            EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("\"odd\" is "), testing::HasSubstr(reason)));
            EXPECT_EQ(log.find("\"odd\""), log.rfind("\"odd\"")) << log;
            // What is written from here lacks the refused value, and leaves the previous good file as it was.
            const std::optional<std::string> before = Files::Read(previous);
            ASSERT_TRUE(Save(3));
            EXPECT_EQ(Files::Read(previous), before);
        }
    }

    // What each kind can hold, to its ends, is taken as it is.
    ASSERT_TRUE(Save(2));
    std::string text = Files::Read(file).value_or("");
    text.insert(text.find('{', text.find("\"ints\"")) + 1, R"("least": -2147483648, "most": 2147483647,)");
    text.insert(text.find('{', text.find("\"floats\"")) + 1, R"("large": "3.4e38",)");
    ASSERT_TRUE(Files::Replace(file, text));
    KillAndStartAgain();
    EXPECT_EQ(WholeState(), 2);
    EXPECT_EQ(Preferences::GetInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetInt("most"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetFloat("large"), 3.4e38F);
}

TEST_F(PreferencesTest, AFolderWhoseLockCannotBeMadeIsRefusedInThePlayersWords) {
    const Files::TemporaryFolder other;
    fs::create_directory(other.Path() / "instance.lock");
    EXPECT_THAT([&] { Preferences::Open(other.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                    "The save cannot be kept in " + other.Path().string() + ": it cannot be written")));
}

TEST_F(PreferencesTest, ASecondInstanceIsTurnedAway) {
    EXPECT_THAT([&] { Preferences::Open(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

// Any program may take the name in the kernel's namespace that stands for a folder: one that is not the game keeps no
// player out, whether it only holds the name or listens there too, and answers nothing.
TEST_F(PreferencesTest, ANameTakenByAnotherProgramKeepsNoGameOut) {
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "listening" : "bound only");
        const Files::TemporaryFolder other;
        const std::string name = "zandoro-" + Text::Md5(fs::weakly_canonical(other.Path()).string());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(&address.sun_path[1], name.data(), name.size());
        const FileDescriptor squatter(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        ASSERT_EQ(bind(squatter.Get(), reinterpret_cast<const sockaddr*>(&address),
                       static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
                  0);
        ASSERT_TRUE(!listening || listen(squatter.Get(), 1) == 0);
        log.clear();
        EXPECT_NO_THROW(PreferenceFile(other.Path(), Disk::Real()).Save({{"coins", 36'500}}));
        EXPECT_THAT(log, testing::HasSubstr("another program holds the name"));
    }
}

TEST_F(PreferencesTest, AFolderDeletedUnderTheGameStaysItsOwnAndGetsTheWholeSaveAgain) {
    ASSERT_TRUE(Save(1));
    fs::remove_all(folder.Path());
    EXPECT_THAT([&] { PreferenceFile second(folder.Path(), Disk::Real()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    Preferences::SetInt("coins", 36'500);
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_THAT(log, testing::HasSubstr("was made again"));
    KillAndStartAgain();
    EXPECT_EQ(WholeState(), 1);
    EXPECT_EQ(Preferences::GetInt("coins"), 36'500);
}

TEST_F(PreferencesTest, AGameOfAnotherSessionIsTurnedAwayFromTheFolderEvenOnceItIsDeleted) {
    ASSERT_TRUE(Save(1));
    fs::remove_all(folder.Path());
    // Another process, started where the session's folder for locks is another one.
    const Files::TemporaryFolder otherSession;
    const pid_t second = fork();
    if (second == 0) {
        setenv("XDG_RUNTIME_DIR", otherSession.Path().c_str(), 1);
        try {
            PreferenceFile file(folder.Path(), Disk::Real());
            file.Save({{"coins", 0}});
            _exit(1);
        } catch (const std::runtime_error& error) {
            _exit(std::string_view(error.what()).find("already running") == std::string_view::npos ? 2 : 0);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second game ended with " << status;
    Preferences::SetInt("coins", 36'500);
    EXPECT_TRUE(Preferences::Commit());
    KillAndStartAgain();
    EXPECT_EQ(Preferences::GetInt("coins"), 36'500);
}

} // namespace
} // namespace Engine
