#include "engine/core/InstanceLock.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <utility>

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

/// What a game that holds a folder's name answers whoever connects to it.
constexpr std::string_view handshake = "zandoro holds this folder\n";
/// How long a game waits for that answer: the one that holds the name answers from a thread that does nothing else.
constexpr int handshakeMilliseconds = 3000;

struct Name {
    sockaddr_un address{};
    socklen_t length = 0;
};

/// The path's digest keeps the name short, whatever the path's length.
Name NameOf(const fs::path& folder) {
    const std::string name = "zandoro-" + Text::Md5(RealOf(folder).string());
    Name made;
    made.address.sun_family = AF_UNIX;
    // The first byte of the path is left zero: that puts the name outside every file system.
    std::memcpy(&made.address.sun_path[1], name.data(), name.size());
    made.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return made;
}

/// Whether what holds the name is a game of this player: any process of the machine may bind a name, and one that is
/// not the game must not keep the player out. The game answers with the handshake, and runs as the player.
bool HeldByAGame(const Name& name) {
    const int asking = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (asking < 0) {
        // Nothing can be learnt, and nothing is risked by taking it for a game.
        return true;
    }
    const FileDescriptor closing(asking);
    if (connect(asking, reinterpret_cast<const sockaddr*>(&name.address), name.length) != 0) {
        // A game listens as soon as it binds: the name of one that has only bound it is not a game's.
        return errno == EINTR;
    }
    // What holds the name may accept and never answer, or answer in part: no read may wait past the deadline.
    fcntl(asking, F_SETFL, fcntl(asking, F_GETFL) | O_NONBLOCK);
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(asking, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid()) {
        return false;
    }
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(handshakeMilliseconds);
    while (answer.size() < handshake.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd listening{.fd = asking, .events = POLLIN, .revents = 0};
        const int ready = left.count() > 0 ? poll(&listening, 1, static_cast<int>(left.count())) : 0;
        if (ready == 0 || (ready < 0 && errno != EINTR)) {
            break;
        }
        std::array<char, 64> buffer{};
        const ssize_t count = read(asking, buffer.data(), std::min(buffer.size(), handshake.size() - answer.size()));
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
            break;
        }
        answer.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return answer == handshake;
}

/// A socket bound to a name in the kernel's own namespace, which stands for the folder: no file stands for it, so no
/// deletion can release it, and it goes with the process. Throws when another game holds the name; gives null where
/// there are no such names, or another program holds it, which leaves the files' locks to keep other games out.
std::unique_ptr<FileDescriptor> TakeName(const fs::path& folder) {
    const int bound = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bound < 0) {
        Log::Warning("Other games are kept out of {} by its lock files alone: {}", folder.string(),
                     std::strerror(errno));
        return nullptr;
    }
    auto held = std::make_unique<FileDescriptor>(bound);
    const Name name = NameOf(folder);
    if (bind(bound, reinterpret_cast<const sockaddr*>(&name.address), name.length) == 0 && listen(bound, 16) == 0) {
        return held;
    }
    const int error = errno;
    if (error == EADDRINUSE && HeldByAGame(name)) {
        throw Taken(folder);
    }
    Log::Warning("Other games are kept out of {} by its lock files alone: {}", folder.string(),
                 error == EADDRINUSE ? "another program holds the name that stands for it" : std::strerror(error));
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
    // Last, once nothing can throw: a game that asks meanwhile waits in the name's queue.
    if (nameLock && pipe2(stopAnswering.data(), O_CLOEXEC) == 0) {
        answering = std::thread([this] { Answer(); });
    }
}

InstanceLock::~InstanceLock() {
    if (answering.joinable()) {
        close(std::exchange(stopAnswering[1], -1));
        answering.join();
        close(stopAnswering[0]);
    }
    if (besideLock && !beside.empty()) {
        std::error_code gone;
        fs::remove(beside, gone);
    }
}

void InstanceLock::Answer() const {
    std::array<pollfd, 2> waiting{pollfd{.fd = nameLock->Get(), .events = POLLIN, .revents = 0},
                                  pollfd{.fd = stopAnswering[0], .events = POLLIN, .revents = 0}};
    for (;;) {
        if (poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (waiting[1].revents != 0) {
            return;
        }
        const int asking = accept4(nameLock->Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (asking >= 0) {
            // A game that asks reads the whole answer at once, which a socket's buffer holds many times over.
            (void)send(asking, handshake.data(), handshake.size(), MSG_NOSIGNAL);
            close(asking);
        }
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
