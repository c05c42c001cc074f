#pragma once

#include "engine/core/Disk.h"
#include "engine/core/InstanceLock.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

/// The preferences' file in a data folder, with the previous good one beside it. While this object lives, no other
/// can be made on the same folder, in this process or another.
class PreferenceFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws std::runtime_error when the folder is taken or unusable.
    PreferenceFile(const std::filesystem::path& folder, Disk& disk);

    /// The newest state that can be read. A damaged file is set aside, never overwritten.
    Values Load();
    /// Throws std::system_error on failure, which leaves the old or the new state whole. A folder that was deleted
    /// meanwhile is made again, with its lock, and the whole state written there, so that no progress is lost.
    void Save(const Values& values);

    /// The values of the previous good file, which the one in use replaced; none when it is missing or unreadable.
    std::optional<Values> LoadPrevious() const;
    /// Whether there is a previous good file, readable or not.
    bool HasPrevious() const;
    /// From now on each save replaces only the file in use, and the previous good one stays as it is.
    void KeepPrevious();
    /// Whether the last Load read the file in use, rather than the previous good one or none.
    bool ReadInUse() const { return readInUse; }

private:
    std::optional<Values> LoadOrSetAside(const std::filesystem::path& file);

    Disk& disk;
    std::filesystem::path current;
    std::filesystem::path previous;
    InstanceLock instanceLock;
    bool keepingPrevious = false;
    bool readInUse = false;
};

} // namespace Engine
