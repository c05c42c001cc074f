#include "engine/core/InstanceLock.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool IsSameFile(const FileDescriptor& opened, const fs::path& path) {
    struct stat held{};
    struct stat named{};
    return fstat(opened.Get(), &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

/// The open lock file, locked; null when another holds it. A file system without locks is no reason not to play, so
/// only a lock that is taken counts.
std::unique_ptr<FileDescriptor> Take(const fs::path& file) {
    auto opened = std::make_unique<FileDescriptor>(file, O_RDWR | O_CREAT);
    if (flock(opened->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return nullptr;
    }
    return opened;
}

std::runtime_error Taken(const fs::path& folder) {
    return std::runtime_error(fmt::format("The game is already running on the save in {}.", folder.string()));
}

} // namespace

InstanceLock::InstanceLock(const fs::path& chosen) : folder(absolute(chosen)), inFolder(folder / "instance.lock") {
    create_directories(folder);
    // The name is locked first, so that two games never each hold one of the two locks. The file goes when the game
    // does; one that has been removed under the lock, by a game that was leaving, is taken again.
    byName = Files::UserRuntimeFolder() /
             fmt::format("zandoro-{}-{}.lock", getuid(), Text::Md5(weakly_canonical(folder).string()));
    for (bool locked = false; !locked;) {
        try {
            nameLock = Take(byName);
        } catch (const std::system_error& error) {
            Log::Warning("Other games are kept out of {} only while it exists: {}", folder.string(), error.what());
            byName.clear();
            break;
        }
        if (!nameLock) {
            throw Taken(folder);
        }
        locked = IsSameFile(*nameLock, byName);
    }
    folderLock = Take(inFolder);
    if (!folderLock) {
        throw Taken(folder);
    }
}

InstanceLock::~InstanceLock() {
    if (nameLock && !byName.empty()) {
        std::error_code gone;
        fs::remove(byName, gone);
    }
}

bool InstanceLock::Renew() {
    if (IsSameFile(*folderLock, inFolder)) {
        return false;
    }
    create_directories(folder);
    std::unique_ptr<FileDescriptor> renewed = Take(inFolder);
    if (!renewed) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "another game holds " + folder.string());
    }
    folderLock = std::move(renewed);
    return true;
}

} // namespace Engine
