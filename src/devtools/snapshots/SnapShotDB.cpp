/*
 * Keeps the snapshot index in memory and on disk, with one save file behind each record. The
 * constructor loads the index, and whatever adds or drops a record ends in Save, which writes the
 * whole list. Records form lines through prevFile and nextFile, which hold file names. An add
 * makes room, then Append writes the save file and lists the record only if that worked. Both ways
 * of removing mend the links first and then call Erase.
 */
#include "devtools/snapshots/SnapShotDB.h"

#include "devtools/CheatsManager.h"
#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/NTimeManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

struct StoredIndex {
    static void Describe(Type<StoredIndex>& type) {
        type.Field("snapShot", &StoredIndex::snapShot).Field("lastSnapshot", &StoredIndex::lastSnapshot);
    }

    List<SnapShot> snapShot;
    std::string lastSnapshot;
};

template <class Records>
SnapShot* First(Records&& records, const auto& matches) {
    const auto found = std::ranges::find_if(records, matches);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

SnapShotDB::SnapShotDB() {
    const auto text = Files::Read(SnapShotPaths::Index());
    // A missing file gives an empty StoredIndex, which still counts as a result, so only text that
    // cannot be parsed reaches the error.
    if (const auto stored = text ? Json::FromJson<StoredIndex>(*text) : StoredIndex{}) {
        snapShot.assign(stored->snapShot.begin(), stored->snapShot.end());
        lastSnapshot = stored->lastSnapshot;
    } else {
        Log::Error("The snapshot index cannot be read, and starts empty");
    }
}

void SnapShotDB::Save() const {
    const StoredIndex stored{{snapShot.begin(), snapShot.end()}, lastSnapshot};
    // A failure is logged, and the next change writes the whole index again.
    std::ignore = Files::Replace(SnapShotPaths::Index(), Json::ToJson(stored));
}

List<Ref<SnapShot>> SnapShotDB::All() {
    return {snapShot.begin(), snapShot.end()};
}

Ref<SnapShot> SnapShotDB::Find(std::string_view file) {
    return First(snapShot, [file](const SnapShot& record) { return record.file == file; });
}

Ref<SnapShot> SnapShotDB::ExistServerSnapshot(int idServer) {
    return First(snapShot, [idServer](const SnapShot& record) { return record.idServer == idServer; });
}

int SnapShotDB::UnprotectedCount() const {
    return static_cast<int>(std::ranges::count(snapShot, false, &SnapShot::important));
}

Ref<SnapShot> SnapShotDB::AddSnapshot(std::string_view save, TypeSH kind, int capacity) {
    MakeRoom(capacity);
    const int branch = CheatsManager::currentBranchId();
    // Searched from the back for the newest record of this branch. It has to follow MakeRoom,
    // which may erase the very record found here.
    const auto last = std::ranges::find(snapShot.rbegin(), snapShot.rend(), branch, &SnapShot::branch);
    SnapShot* tail = last == snapShot.rend() ? nullptr : &*last;

    SnapShot record;
    record.timestamp = NTimeManager::CurrentTime().Ticks();
    record.file = SnapShot::FileNameFor(record.Timestamp());
    record.type = kind;
    // The counter moves on only once the file is written: branch 2 with last ID 7 gives
    // "Snapshot-2-7", and then the ID becomes 8.
    record.name = fmt::format("Snapshot-{}-{}", branch, CheatsManager::lastSnapshotID());
    record.version = Application::Version();
    if (tail) {
        record.prevFile = tail->file;
    } else if (branch != 0) {
        record.prevFile = Preferences::GetString(restoredKey);
    }

    SnapShot* added = Append(save, std::move(record));
    if (added) {
        CheatsManager::SetLastSnapshotID(CheatsManager::lastSnapshotID() + 1);
        lastSnapshot = tail ? added->file : "";
        if (tail) {
            // Appending to a std::list moves no element, so `tail` still points at its record.
            tail->nextFile = added->file;
        }
        Save();
    }
    return added;
}

Ref<SnapShot> SnapShotDB::AddExternalSnapshot(std::string_view save, SnapShot record, int capacity) {
    MakeRoom(capacity);
    SnapShot* added = Append(save, std::move(record));
    Save();
    return added;
}

SnapShot* SnapShotDB::Append(std::string_view save, SnapShot record) {
    const std::string wanted = record.file;
    // A name already listed gets a number: "x" becomes "x-2", then "x-3". Starting from `wanted`
    // keeps the suffixes from piling up.
    for (int copy = 2; Find(record.file); ++copy) {
        record.file = fmt::format("{}-{}", wanted, copy);
    }
    record.branch = CheatsManager::currentBranchId();
    return Files::Replace(record.Location(), save) ? &snapShot.emplace_back(std::move(record)) : nullptr;
}

void SnapShotDB::MakeRoom(int capacity) {
    if (!CheckSpace(capacity)) {
        RemoveOldSnapshot(capacity);
    }
}

void SnapShotDB::RemoveOldSnapshot(int capacity) {
    // While the game is in the past, the original is the only copy of the real save.
    const std::string original = Preferences::GetString(originalKey);
    const SnapShot* head = First(snapShot, [&](const SnapShot& record) {
        return !record.important && record.prevFile.empty() && record.file != original;
    });
    // With nothing to evict, the add still goes ahead and the store exceeds its capacity.
    if (!head) {
        Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})", capacity);
        return;
    }
    if (SnapShot* successor =
            First(snapShot, [head](const SnapShot& record) { return record.prevFile == head->file; })) {
        // The successor now starts its line, so it can be evicted later. This comes before Erase,
        // which saves the index.
        successor->prevFile.clear();
    }
    Erase(*head);
}

void SnapShotDB::RemoveSnapshot(const SnapShot& record) {
    // A copy, since `record` may itself be an element of the list that is changed and erased
    // below.
    const SnapShot removed = record;
    const bool hasSuccessor = std::ranges::count(snapShot, removed.file, &SnapShot::prevFile) > 0;
    for (SnapShot& other : snapShot) {
        // With A, B and C in line, removing B makes C.prevFile name A and A.nextFile name C.
        if (other.prevFile == removed.file) {
            other.prevFile = removed.prevFile;
        }
        if (hasSuccessor && other.nextFile == removed.file) {
            other.nextFile = removed.nextFile;
        }
    }
    Erase(removed);
}

void SnapShotDB::Erase(const SnapShot& record) {
    // For a file that is already gone, remove returns false without an error, so only real
    // failures are logged. The record is dropped either way.
    if (std::error_code error; !std::filesystem::remove(record.Location(), error) && error) {
        Log::Error("Cannot delete {}: {}", record.Location().string(), error.message());
    }
    if (const auto listed = std::ranges::find(snapShot, record.file, &SnapShot::file); listed != snapShot.end()) {
        snapShot.erase(listed);
    }
    Save();
}

bool SnapShotDB::CheckSnapshotFile(const SnapShot& record) {
    std::error_code error;
    const bool exists = std::filesystem::exists(record.Location(), error);
    // If the disk cannot be queried, the record stays listed, though the result is still false.
    if (!exists && !error) {
        RemoveSnapshot(record);
    }
    return exists;
}

} // namespace Zandoro
