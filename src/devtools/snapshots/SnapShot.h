#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TypeInfo.h"

#include <filesystem>

namespace Zandoro {

/// Why a snapshot was made: by the timer, before the first restore, on request, by a download, by an import.
enum class TypeSH { time, trigger, demand, online, backup };

/// The index's record of one copy of the whole save. Records form lines: each names the files before and after it.
struct SnapShot : Engine::Tracked {
    static void Describe(Engine::Type<SnapShot>& type);

    /// "Snapshot_2024-03-05T14-07-09.1234567".
    static std::string FileNameFor(Engine::DateTime time);

    Engine::DateTime Timestamp() const;
    std::filesystem::path Location() const;
    /// The save that it holds; none when its file is missing.
    std::optional<std::string> GetJSON() const;

    /// Its number on the developer service; -1 while it has none.
    int idServer = -1;
    int branch = 0;
    /// Game time, in ticks.
    std::int64_t timestamp = 0;
    /// Without folder and extension.
    std::string file;
    TypeSH type = TypeSH::time;
    std::string author;
    std::string prevFile;
    std::string nextFile;
    std::string name;
    std::string description;
    /// Never evicted, and not counted against the capacity.
    bool important = false;
    std::string version;
    std::string os = "Android";
};

/// Where the snapshots live in the data folder.
namespace SnapShotPaths {

std::filesystem::path Index();
std::filesystem::path Folder();
/// Saves that are dropped in here can be imported.
std::filesystem::path DropInFolder();

} // namespace SnapShotPaths
} // namespace Zandoro
