#pragma once

#include "engine/core/Disk.h"

#include <array>
#include <filesystem>
#include <memory>
#include <thread>

namespace Engine {

/// Keeps every other run of the game out of a data folder for as long as it lives, in this process or another. It
/// holds three locks, all the kernel's own, which go with the process however it ends, so that a crash never leaves
/// one behind: a name in the kernel's namespace of sockets, made from the folder's path, one on a file in the folder,
/// and one on a file beside it, named after it. The name outlasts the folder and every folder above it, so that a game
/// whose folder was deleted while it ran, however far up, still keeps a second one from making the folder again and
/// writing beside it; the files keep games out that do not share the kernel's names, as in another container. All
/// follow the folder alone, never the session or the environment that a game was started in. Any program may take a
/// name, so a game that finds the name taken asks what holds it, and is kept out only by another game of the same
/// player, which answers; what else holds it leaves the files' locks to keep games out.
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
    /// Answers each game that asks what holds the name, until told to stop: so that a name taken by another program,
    /// as any process of the machine may take one, is told from a game's.
    void Answer() const;

    std::filesystem::path folder;
    /// The socket that holds the folder's name; null where the system has no such names, or another program holds it.
    std::unique_ptr<FileDescriptor> nameLock;
    /// Closed to stop the answering.
    std::array<int, 2> stopAnswering{-1, -1};
    std::thread answering;
    std::filesystem::path inFolder;
    std::unique_ptr<FileDescriptor> folderLock;
    /// The lock beside the folder; empty when the folder's parent cannot hold it.
    std::filesystem::path beside;
    std::unique_ptr<FileDescriptor> besideLock;
};

} // namespace Engine
