#pragma once

#include "engine/core/Disk.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// Keeps every other run of the game out of a data folder for as long as it lives, in this process or another. It
/// holds two locks: one on a file in the folder, and one on the folder's name in the user's runtime folder. The second
/// outlasts the folder itself, so that a game whose folder was deleted while it ran still keeps a second one from
/// making the folder again and writing beside it.
class InstanceLock {
public:
    /// Throws std::runtime_error, with a message for the player, when another run holds the folder.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Makes the folder and its lock again if they have gone since. Gives whether they had; throws std::system_error
    /// when the new lock is taken or cannot be made, as nothing may be written then.
    bool Renew();

private:
    std::filesystem::path folder;
    std::filesystem::path inFolder;
    std::unique_ptr<FileDescriptor> folderLock;
    /// Where the folder's name is locked; empty when the runtime folder cannot hold it.
    std::filesystem::path byName;
    std::unique_ptr<FileDescriptor> nameLock;
};

} // namespace Engine
