#include "engine/core/InstanceLock.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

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

/// Every name by which the folder is reached, through a link or with a trailing slash, is the same folder.
fs::path RealOf(const fs::path& folder) {
    fs::path real = weakly_canonical(folder);
    if (real.filename().empty()) {
        real = real.parent_path();
    }
    return real;
}

/// The file beside the folder that stands for it: in its parent, under its own name, hidden.
fs::path BesideLockOf(const fs::path& folder) {
    const fs::path real = RealOf(folder);
    return real.parent_path() / fmt::format(".{}.lock", real.filename().string());
}

/// A socket bound to a name in the kernel's own namespace, which stands for the folder: no file stands for it, so no
/// deletion can release it, and it goes with the process. Throws when another game holds the name; gives null where
/// there are no such names, which leaves the files' locks to keep other games out.
std::unique_ptr<FileDescriptor> TakeName(const fs::path& folder) {
    const int bound = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bound < 0) {
        Log::Warning("Other games are kept out of {} by its lock files alone: {}", folder.string(),
                     std::strerror(errno));
        return nullptr;
    }
    auto held = std::make_unique<FileDescriptor>(bound);
    // The path's digest keeps the name short, whatever the path's length.
    const std::string name = "zandoro-" + Text::Md5(RealOf(folder).string());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of the path is left zero: that puts the name outside every file system.
    std::memcpy(&address.sun_path[1], name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return held;
    }
    const int error = errno;
    if (error == EADDRINUSE) {
        throw Taken(folder);
    }
    Log::Warning("Other games are kept out of {} by its lock files alone: {}", folder.string(), std::strerror(error));
    return nullptr;
}

} // namespace

InstanceLock::InstanceLock(const fs::path& chosen) : folder(absolute(chosen)), inFolder(folder / "instance.lock") {
    // First the name, which outlasts the folder and its parent both: a game whose folder was deleted with its parent
    // keeps every other out of the folder that is made again in its place.
    nameLock = TakeName(folder);
    create_directories(folder);
    // The lock beside is taken next, so that two games never each hold one of the two locks. Its file goes when the
    // game does; one that has been removed under the lock, by a game that was leaving, is taken again.
    beside = BesideLockOf(folder);
    for (bool locked = false; !locked;) {
        try {
            besideLock = Take(beside);
        } catch (const std::system_error& error) {
            Log::Warning("Other games are kept out of {} only while it exists: {}", folder.string(), error.what());
            beside.clear();
            break;
        }
        if (!besideLock) {
            throw Taken(folder);
        }
        locked = IsSameFile(*besideLock, beside);
    }
    folderLock = Take(inFolder);
    if (!folderLock) {
        throw Taken(folder);
    }
}

InstanceLock::~InstanceLock() {
    if (besideLock && !beside.empty()) {
        std::error_code gone;
        fs::remove(beside, gone);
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
