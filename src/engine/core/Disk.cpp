#include "engine/core/Disk.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t readAndWriteForAll = 0666;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& path) {
    const std::error_code error(errno, std::generic_category());
    throw std::system_error(error, std::string("cannot ") + action + " " + path.string());
}

/// A name beside `taken` that no file has: one made for it, which the write then opens again.
fs::path FreshName(const fs::path& taken) {
    std::string name = taken.string() + "-XXXXXX";
    const int made = mkstemp(name.data());
    if (made < 0) {
        ThrowLastError("make a file beside", taken);
    }
    close(made);
    // The write makes it again, with the permissions of any new file rather than mkstemp's, which are the owner's
    // alone.
    fs::remove(name);
    return name;
}

/// Where a link leads, followed link by link as far as it goes, even to a file that is not there (yet): a link whose
/// file is missing is still the player's link, and the file is made where it points.
fs::path LinkedFile(const fs::path& link) {
    // As many links in a row as the kernel follows.
    constexpr int mostLinks = 40;
    fs::path file = absolute(link);
    for (int links = 0; links < mostLinks && is_symlink(file); ++links) {
        const fs::path target = read_symlink(file);
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return weakly_canonical(file);
}

} // namespace

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

void Disk::Replace(const fs::path& named, std::string_view bytes, const fs::path& previous) {
    // A file that is a link, which a player may have made to keep it elsewhere, is replaced where the link points, and
    // the link stays.
    const bool linked = is_symlink(named);
    const fs::path file = linked ? LinkedFile(named) : named;
    const fs::path folder = absolute(file).parent_path();
    fs::path aside = file.string() + ".new";
    create_directories(folder);
    // What a crash left under that name may be anything, even a file that cannot be opened for writing or a folder
    // with files in it: it is no use, and must not stand in the way of every later save. A link goes, not what it
    // points to. What cannot be removed, as a folder that is not ours to empty, is left as it is, and the file is
    // written under a name that nothing holds.
    try {
        Remove(aside);
    } catch (const std::system_error& stuck) {
        if (!ToldStuck(aside)) {
            Log::Warning("{} is in the way and cannot be removed ({}); the file is written beside it instead",
                         aside.string(), stuck.code().message());
        }
        aside = FreshName(aside);
    }
    try {
        Write(aside, bytes);
        Sync(aside);
        if (!previous.empty() && exists(file)) {
            TryToKeepPrevious(file, linked, previous);
        }
        Rename(aside, file);
    } catch (const std::system_error&) {
        // A name of this run's own is not left behind for every failure.
        if (aside.string() != file.string() + ".new") {
            std::error_code leftBehind;
            fs::remove(aside, leftBehind);
        }
        throw;
    }
    Sync(folder);
}

void Disk::TryToKeepPrevious(const fs::path& file, bool linked, const fs::path& previous) {
    // A folder under the previous file's name would refuse it for ever: an empty one goes, but one that holds anything
    // is not the game's to empty.
    if (std::error_code unreachable; is_directory(symlink_status(previous, unreachable))) {
        fs::remove(previous, unreachable);
    }
    try {
        KeepPrevious(file, linked, previous);
    } catch (const std::system_error& refused) {
        // The name is taken by what cannot be replaced. The file before is then not kept, but the save must still be
        // written: without it every save would fail for as long as the name stays taken. Any other fault, such as a
        // full disk, fails the save, which is retried.
        const std::errc why{refused.code().value()};
        if (refused.code().category() != std::generic_category() ||
            (why != std::errc::is_a_directory && why != std::errc::directory_not_empty &&
             why != std::errc::file_exists && why != std::errc::not_a_directory)) {
            throw;
        }
        if (!ToldStuck(previous)) {
            Log::Warning(
                "{} is in the way and cannot be replaced ({}); the file is saved without keeping the one before",
                previous.string(), refused.code().message());
        }
    }
}

void Disk::KeepPrevious(const fs::path& file, bool linked, const fs::path& previous) {
    if (!linked) {
        Rename(file, previous);
        return;
    }
    // The file stays where the link points: the previous one is a copy of it, made whole before it takes the name. What
    // a crash left under the copy's name is removed, or, if it cannot be, passed by for a name that nothing holds.
    fs::path copy = previous.string() + ".new";
    try {
        Remove(copy);
    } catch (const std::system_error& stuck) {
        if (!ToldStuck(copy)) {
            Log::Warning("{} is in the way and cannot be removed ({}); the copy is made beside it instead",
                         copy.string(), stuck.code().message());
        }
        copy = FreshName(copy);
    }
    try {
        copy_file(file, copy);
        Sync(copy);
        Rename(copy, previous);
    } catch (const std::system_error&) {
        // The copy is this save's own, whatever its name, since what stood there before is gone: left behind, it would
        // stand beside the save for good whenever the previous file's name is taken.
        std::error_code leftBehind;
        fs::remove(copy, leftBehind);
        throw;
    }
}

bool Disk::ToldStuck(const fs::path& aside) {
    const std::scoped_lock lock(telling);
    return !toldStuck.insert(aside).second;
}

void Disk::Remove(const fs::path& path) {
    fs::remove_all(path);
}

void Disk::Write(const fs::path& file, std::string_view bytes) {
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = write(output.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowLastError("write", file);
        }
    }
}

void Disk::Sync(const fs::path& path) {
    const FileDescriptor opened(path, O_RDONLY);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(opened.Get()) != 0 && errno != EINVAL) {
        ThrowLastError("sync", path);
    }
}

void Disk::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, readAndWriteForAll)) {
    if (descriptor < 0) {
        ThrowLastError("open", path);
    }
}

FileDescriptor::~FileDescriptor() {
    close(descriptor);
}

} // namespace Engine
