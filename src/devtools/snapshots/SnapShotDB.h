#pragma once

#include "devtools/snapshots/SnapShot.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

#include <list>

namespace Zandoro {

/// The index of the snapshots, in the order added, with the files behind it. Every change is written at once.
class SnapShotDB {
public:
    /// The preferences that name the real present, and the snapshot restored last, while the game is in the past.
    static constexpr std::string_view originalKey = "SnapShotOriginal";
    static constexpr std::string_view restoredKey = "SnapShotRestores";

    /// Reads the index; a missing or unreadable one is empty.
    SnapShotDB();
    void Save() const;

    Engine::List<Engine::Ref<SnapShot>> All();
    /// Empty when there is none.
    Engine::Ref<SnapShot> Find(std::string_view file);
    Engine::Ref<SnapShot> ExistServerSnapshot(int idServer);
    int UnprotectedCount() const;
    bool CheckSpace(int capacity) const { return UnprotectedCount() < capacity; }

    // Each first evicts one if the store is full, and gives nothing when the file cannot be written.
    /// At the end of the current branch.
    Engine::Ref<SnapShot> AddSnapshot(std::string_view save, TypeSH kind, int capacity);
    /// Linked to nothing.
    Engine::Ref<SnapShot> AddExternalSnapshot(std::string_view save, SnapShot record, int capacity);

    /// Joins up the line that it was part of.
    void RemoveSnapshot(const SnapShot& record);
    /// Whether the record's file exists; a record without one is removed.
    bool CheckSnapshotFile(const SnapShot& record);

private:
    void MakeRoom(int capacity);
    void RemoveOldSnapshot(int capacity);
    SnapShot* Append(std::string_view save, SnapShot record);
    void Erase(const SnapShot& record);

    /// Not a vector, so that a record stays where the rows of the popup point.
    std::list<SnapShot> snapShot;
    std::string lastSnapshot;
};

} // namespace Zandoro
