/*
 * Keeps timed, requested and imported copies of the save and puts them back. MakeSnapshot copies
 * the current save into the index, and RestoreSnapshot writes a copy over the save after
 * LeavePresent has kept the real one under originalKey. While that key is set, the game runs on a
 * restored copy; restoring the record it names leads back and clears it. Branch numbers, limits
 * and these marks live in Preferences.
 */
#include "devtools/CheatsManager.h"
#include "devtools/snapshots/SnapShotDB.h"
#include "engine/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/NTimeManager.h"
#include "framework/save/SaveManager.h"

#include <set>

namespace Zandoro {

using namespace Engine;

namespace {

// A changed spelling would leave the values saved under the old name unread.
constexpr std::string_view capacityKey = "MasSnapShots";
constexpr std::string_view intervalKey = "timeToSnapshot";
constexpr std::string_view lastBranchKey = "branchId";
constexpr std::string_view currentBranchKey = "currBranchId";
constexpr std::string_view numberKey = "lastSnapshotID";

/// How often a timer that is switched off looks whether it still is.
constexpr int idleSeconds = 30;

// Null when there is no index, so callers have to check the result.
SnapShotDB* RequireIndex() {
    if (!CheatsManager::SHDB()) {
        Log::Warning("Snapshots need developer mode");
    }
    return CheatsManager::SHDB();
}

int ReadBranch(std::string_view key) {
    if (!Preferences::HasKey(key)) {
        Preferences::SetInt(key, 0);
    }
    return Preferences::GetInt(key);
}

// These four keys together mark that a restored snapshot is being played; LeavePresent writes
// them.
void ReturnToPresent() {
    for (const auto key : {NTimeManager::snapShotTimeKey, NTimeManager::snapShotRealTimeKey, SnapShotDB::originalKey,
                           SnapShotDB::restoredKey}) {
        Preferences::DeleteKey(key);
    }
}

/// Going on from the middle of a line begins a new one.
void ChooseBranch(const SnapShot& restored) {
    Log::Info("Restore to {}", restored.nextFile);
    // With 3 as the last branch, a record that has a next file starts branch 4; one at the end of
    // its line goes on with its own branch.
    if (restored.nextFile.empty()) {
        Preferences::SetInt(currentBranchKey, restored.branch);
    } else {
        const int branch = CheatsManager::lastBranchId() + 1;
        Preferences::SetInt(lastBranchKey, branch);
        Preferences::SetInt(currentBranchKey, branch);
    }
}

DateTime WrittenAt(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    // The file clock may count from another epoch than the game's, so only the age is carried
    // over: a file written 90 seconds ago gets Now minus 90 seconds. A time that cannot be read
    // counts as now.
    const std::chrono::duration<double> age = std::filesystem::file_time_type::clock::now() - written;
    return Clock::Current().Now().AddSeconds(error ? 0 : -age.count());
}

SnapShot ImportedRecord(const std::filesystem::path& file) {
    SnapShot record;
    record.timestamp = WrittenAt(file).Ticks();
    record.file = record.name = file.filename();
    record.type = TypeSH::backup;
    record.author = "manual backup";
    record.description = "backup " + record.Timestamp().ToString();
    record.important = true;
    record.version = Application::Version();
    record.os = "???";
    return record;
}

} // namespace

void CheatsManager::SaveDB() {
    if (const SnapShotDB* index = RequireIndex()) {
        index->Save();
    }
}

int CheatsManager::GetSnapshotsCount() {
    return SHDB() ? SHDB()->UnprotectedCount() : 0;
}

List<Ref<SnapShot>> CheatsManager::GetAllSnapShots() {
    return SHDB() ? SHDB()->All() : List<Ref<SnapShot>>{};
}

// Loops until it is stopped. The interval is read anew in each round, so a new setting takes
// effect after the current wait: 600 makes a snapshot and waits 600 seconds, 0 makes none and
// looks again after 30.
Routine CheatsManager::SaveSnapshot(TypeSH kind) {
    for (;;) {
        const int interval = TimeToSnapshot();
        if (interval > 0 && !disableSnapShotsTimer) {
            MakeSnapshot(kind);
        }
        co_await Seconds(interval > 0 ? interval : idleSeconds);
    }
}

Ref<SnapShot> CheatsManager::MakeSnapshot(TypeSH kind) const {
    SnapShotDB* index = RequireIndex();
    if (!index) {
        return {};
    }
    Log::Info("Snapshot {}", EnumName(kind));
    // Flushed first, so that the backup holds the latest state.
    SaveManager::Flush();
    const Ref<SnapShot> record = index->AddSnapshot(SaveManager::MakeBackup(), kind, MaxSnapShots());
    if (record) {
        Happenings().OnSnapshotCreated.Raise();
    }
    return record;
}

bool CheatsManager::ReciveSnapshot(std::string_view save, SnapShot record) const {
    SnapShotDB* index = RequireIndex();
    return index && index->AddExternalSnapshot(save, std::move(record), MaxSnapShots());
}

void CheatsManager::RemoveSnapshot(const Ref<SnapShot>& record) {
    if (SnapShotDB* index = RequireIndex(); index && record) {
        index->RemoveSnapshot(*record);
    }
}

void CheatsManager::RestoreSnapshot(std::string_view file) {
    SnapShotDB* index = RequireIndex();
    if (const Ref<SnapShot> record = index ? index->Find(file) : nullptr) {
        Log::Info("{}", file);
        RestoreSnapshot(record);
    }
}

void CheatsManager::RestoreSnapshot(const Ref<SnapShot>& record) {
    SnapShotDB* index = RequireIndex();
    if (!index || !record) {
        return;
    }
    // True when the record is the kept copy of the real save, which makes this restore the way
    // back.
    const bool isPresent = Preferences::GetString(SnapShotDB::originalKey) == record->file;
    // Read before the save is touched: a missing file leaves the game's save as it was, and the
    // text outlasts an eviction of the record.
    const auto save = record->GetJSON();
    if (!save) {
        Log::Error("The snapshot {} cannot be read", record->file);
        // The reference is empty once the check has dropped the record. If that was the present,
        // there is nothing left to return to and the marks go.
        if (!index->CheckSnapshotFile(*record) && isPresent && !record) {
            ReturnToPresent();
        }
        return;
    }
    // Keeping the present can evict this very record.
    const SnapShot before = *record;
    Log::Info("{}", before.Timestamp().ToString());
    if (isPresent) {
        ReturnToPresent();
    } else if (!LeavePresent(before)) {
        return;
    }
    SaveSnapRoutine.Stop();
    // The live record is preferred to the copy, since keeping the present may have changed its
    // nextFile.
    ChooseBranch(record ? *record : before);
    SaveManager::RestoreBackup(*save);
    // Only now, when the real save is back on the disk, is its copy no longer needed.
    if (isPresent) {
        index->RemoveSnapshot(before);
    }
}

// Only the first step out of the present makes a snapshot; going from one restored snapshot to
// another keeps the first original. If that snapshot fails, no key has been written yet.
bool CheatsManager::LeavePresent(const SnapShot& destination) const {
    if (!Preferences::HasKey(SnapShotDB::originalKey)) {
        const Ref<SnapShot> present = MakeSnapshot(TypeSH::trigger);
        if (!present) {
            return false;
        }
        present->name = "Present";
        SaveDB();
        Preferences::SetString(SnapShotDB::originalKey, present->file);
    }
    Preferences::SetString(NTimeManager::snapShotTimeKey, destination.Timestamp().ToString());
    Preferences::SetString(SnapShotDB::restoredKey, destination.file);
    Preferences::SetString(NTimeManager::snapShotRealTimeKey, Clock::Current().Now().ToString());
    return true;
}

void CheatsManager::AnalizePublicSnapshotsFolder() const {
    if (!RequireIndex()) {
        return;
    }
    std::error_code error;
    // Collected first, because files are removed in the second loop and a directory iterator need
    // not cope predictably with that. The set also sorts the paths.
    std::set<std::filesystem::path> dropped;
    for (const auto& entry : std::filesystem::directory_iterator(SnapShotPaths::DropInFolder(), error)) {
        if (entry.is_regular_file(error)) {
            dropped.insert(entry.path());
        }
    }
    for (const std::filesystem::path& file : dropped) {
        const auto save = Files::Read(file);
        // The order matters: the file is deleted only once its content has been taken in.
        if (!save || !ReciveSnapshot(*save, ImportedRecord(file)) || !std::filesystem::remove(file, error)) {
            Log::Error("Cannot move {} to the snapshots", file.string());
        }
    }
}

int CheatsManager::MaxSnapShots() const {
    return Preferences::GetInt(capacityKey, MaxDefault);
}

// Evicts nothing by itself; the limit is handed to the index with the next snapshot.
void CheatsManager::SetMaxSnapShots(int capacity) {
    Preferences::SetInt(capacityKey, capacity);
}

int CheatsManager::TimeToSnapshot() const {
    return Preferences::GetInt(intervalKey, timeToSnapshotDefault);
}

void CheatsManager::SetTimeToSnapshot(int seconds) {
    Preferences::SetInt(intervalKey, seconds);
}

int CheatsManager::lastBranchId() {
    return ReadBranch(lastBranchKey);
}

int CheatsManager::currentBranchId() {
    return ReadBranch(currentBranchKey);
}

int CheatsManager::lastSnapshotID() {
    return Preferences::GetInt(numberKey);
}

void CheatsManager::SetLastSnapshotID(int number) {
    Preferences::SetInt(numberKey, number);
}

} // namespace Zandoro
