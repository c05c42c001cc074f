/*
 * Makes snapshots of a save, restores them and follows how they are linked, all in a temporary
 * folder. A restore requests that the application quit, and the restored state is checked after
 * Launch has begun a new run over the same folder. The save that was left behind is remembered
 * under a preference key, and restoring that one ends the journey.
 */
#include "devtools/CheatsManager.h"
#include "devtools/snapshots/SnapShotDB.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "framework/NTimeManager.h"
#include "framework/save/PersistentVariable.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Zandoro;

namespace {

const PersistentVariable<int> coins("Currency:Currency_0_coins");

class Snapshots : public GameTest {
protected:
    Snapshots() {
        Launch();
        manager->AddCheatUses(Text::ToLower(CheatsManager::AccessCode()));
    }
    // This runs before the members are destroyed, so the application is gone by the time `data`
    // goes.
    ~Snapshots() override { application.reset(); }

    // Called again in a test it plays a restart: the files in `data` stay and `manager` is
    // replaced.
    void Launch() {
        NewRun();
        Files::SetDataFolder(data.Path());
        Preferences::Open(data.Path());
        manager = Object::Create("Cheats")->Add<CheatsManager>();
        manager->Init();
    }

    std::string SnapshotWith(int balance) {
        coins.SetValue(balance);
        return manager->MakeSnapshot(TypeSH::demand)->file;
    }

    static Ref<SnapShot> Find(const std::string& file) { return CheatsManager::SHDB()->Find(file); }

    Files::TemporaryFolder data;
    Ref<CheatsManager> manager;
};

TEST_F(Snapshots, ARestoreBranchesAndTheWayBackLosesNothing) {
    const std::string first = SnapshotWith(1);
    const std::string second = SnapshotWith(2);
    EXPECT_NE(first, second);
    const DateTime then = clock.Now();
    // The five hours set the test clock apart from the snapshot's time, so the later comparison
    // with `then` cannot pass by chance.
    clock.Advance(TimeSpan::FromHours(5));
    coins.SetValue(99);

    manager->RestoreSnapshot(first);
    EXPECT_TRUE(Application::IsQuitRequested());
    Launch();
    EXPECT_EQ(coins.Value(), 1);
    EXPECT_EQ(NTimeManager::CurrentTime(), then);
    const Ref<SnapShot> branched = Find(SnapshotWith(3));
    // The branch points back to `first`, which keeps `second` as its next rather than the branch.
    EXPECT_EQ(std::tie(branched->name, branched->prevFile, Find(first)->nextFile),
              std::tuple("Snapshot-1-3", first, second));

    // Even when it is the oldest and the store is full, the real save stays.
    const std::string present = Preferences::GetString(SnapShotDB::originalKey);
    CheatsManager::SetMaxSnapShots(1);
    for (int more = 0; more < 6; ++more) {
        clock.Advance(TimeSpan::FromMinutes(1));
        SnapshotWith(4);
    }
    EXPECT_FALSE(Find(first));
    manager->RestoreSnapshot(present);
    Launch();
    EXPECT_EQ(coins.Value(), 99);
    EXPECT_EQ(NTimeManager::CurrentTime(), clock.Now());
    EXPECT_FALSE(Find(present));
}

TEST_F(Snapshots, RemovingOneJoinsItsLineAndAMissingFileChangesNothingElse) {
    const std::array files{SnapshotWith(1), SnapshotWith(2), SnapshotWith(3)};
    // The record stays in the database while its file is gone; the restore finds this out, drops
    // the record and links files 0 and 2 to each other.
    std::filesystem::remove(Find(files[1])->Location());
    manager->RestoreSnapshot(files[1]);

    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 2);
    EXPECT_EQ(std::tie(Find(files[0])->nextFile, Find(files[2])->prevFile), std::tie(files[2], files[0]));
    EXPECT_FALSE(Application::IsQuitRequested() || Preferences::HasKey(SnapShotDB::originalKey));
    EXPECT_EQ(coins.Value(), 3);
}

TEST_F(Snapshots, APresentWhoseFileIsGoneStillEndsTheJourney) {
    manager->RestoreSnapshot(SnapshotWith(1));
    Launch();
    const Ref<SnapShot> present = Find(Preferences::GetString(SnapShotDB::originalKey));
    std::filesystem::remove(present->Location());
    manager->RestoreSnapshot(present);

    EXPECT_FALSE(Application::IsQuitRequested());
    // `present` is const, so it turns false not by assignment but because its snapshot is gone.
    EXPECT_FALSE(present);
    for (const auto key : {SnapShotDB::originalKey, SnapShotDB::restoredKey, NTimeManager::snapShotTimeKey,
                           NTimeManager::snapShotRealTimeKey}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(coins.Value(), 1);
}

TEST_F(Snapshots, AreWipedOutsideDeveloperModeButNotOverAnUnreadableCounter) {
    ASSERT_TRUE(Files::Replace(SnapShotPaths::DropInFolder() / "old.txt", "[]"));
    manager->AnalizePublicSnapshotsFolder();
    const auto imported = data.Path() / "SnapShots/old.txt.txt";

    // An unreadable counter stops snapshots from being made yet spares the files; a missing one,
    // below, has them wiped at launch.
    Preferences::SetString("CEMS", "garbage");
    Launch();
    EXPECT_FALSE(manager->MakeSnapshot(TypeSH::demand));
    EXPECT_TRUE(std::filesystem::exists(imported));
    Preferences::DeleteKey("CEMS");
    Launch();
    EXPECT_FALSE(std::filesystem::exists(imported));
}

} // namespace
